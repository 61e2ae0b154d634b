// The coin store's buttons name their pack in the log and open the store's
// confirmation for it; by themselves they credit nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/InAppPurchases.h"
#include "frontend/StoreHandler.h"
#include "platform/billing/BillingSimulation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/ClassWideState.h"

namespace frontend_test {
namespace {

// Drives a StoreHandler against the simulated billing service and checks three things: the log
// lines, the product awaiting confirmation and the stored coin balance. The fixture points
// PlayerPrefs at an in-memory store with 250 coins, attaches a log sink and registers the
// catalogue with the billing singleton. A button call leads to a pending confirmation, which a
// test reads through Confirming() and may answer with Cancel. The destructor detaches the sink and
// the preferences before the members they refer to are destroyed.
class StoreHandlerTest : public ::testing::Test {
 public:
  StoreHandlerTest() {
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(&prefs);
    engine::PlayerPrefs::SetInt("Total_Coins", 250);
    engine::Logger::Instance().AddSink(lines);
    for (auto& product : InAppPurchases::Catalogue()) Billing().AddProduct(product);
  }
  static engine::billing::BillingSimulation& Billing() { return engine::billing::BillingSimulation::Instance(); }
  ~StoreHandlerTest() override {
    engine::Logger::Instance().RemoveSink(lines);
    engine::PlayerPrefs::Use(nullptr);
  }

  // Declared first because members are built in this order: store's initializer creates a game
  // object, and the engine must exist by then and outlive it.
  engine::Engine eng;
  engine::MemoryPrefStore prefs;
  std::shared_ptr<engine::CaptureSink> lines = std::make_shared<engine::CaptureSink>();
  StoreHandler* store = engine::GameObject::Create("Store")->AddComponent<StoreHandler>();
};

TEST_F(StoreHandlerTest, EachPackButtonLogsItsPackAndAsksTheStoreForItWithoutCrediting) {
  const std::pair<int, const char*> packs[] = {{1, "500 Coins"},  {2, "2000 Coins"}, {3, "3500 Coins"},
                                               {4, "5000 Coins"}, {5, "7000 Coins"}, {6, "20000 Coins"}};
  for (const auto& [pack, line] : packs) {
    lines->Clear();
    store->InAppItem(pack);
    EXPECT_EQ(lines->Lines(), std::vector<std::string>{line}) << pack;
    ASSERT_TRUE(Billing().Confirming()) << pack;
    // The product id comes from the digits before the space: "500 Coins" has it at index 3, giving
    // "coins_500".
    EXPECT_EQ(Billing().Confirming()->productId, "coins_" + std::string(line).substr(0, std::string(line).find(' ')));
    Billing().PlayerAnswers(engine::billing::PlayerAnswer::Cancel);
  }
  // Runs a frame first, so a credit that arrived only with the next update would show up too.
  eng.Frame();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Total_Coins"), 250);
}

TEST_F(StoreHandlerTest, AnIndexOutsideThePacksDoesNothing) {
  // 0 and 7 lie just outside the packs 1 to 6; 20000 is a pack's coin amount, not an index.
  for (int pack : {0, 7, -1, 20000}) store->InAppItem(pack);
  EXPECT_TRUE(lines->Lines().empty());
  EXPECT_FALSE(Billing().Confirming());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Total_Coins"), 250);
}

TEST_F(StoreHandlerTest, TheUnlockAllAndRemoveAdsButtonsAskForTheirProducts) {
  store->BuyUnlockAll();
  EXPECT_EQ(Billing().Confirming()->productId, "unlock_all");
  Billing().PlayerAnswers(engine::billing::PlayerAnswer::Cancel);
  store->BuyRemoveAds();
  EXPECT_EQ(Billing().Confirming()->productId, "remove_ads");
}

TEST_F(StoreHandlerTest, ThePagingButtonsOnlyLog) {
  store->MoveLeft();
  store->MoveRight();
  // Comparing the whole list fixes the order and rules out extra lines.
  EXPECT_EQ(lines->Lines(), (std::vector<std::string>{"Move Left", "Move Right"}));
}

}  // namespace
}  // namespace frontend_test
