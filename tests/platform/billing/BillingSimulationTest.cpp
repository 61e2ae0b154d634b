// The simulated in-app store: one confirmation at a time, answered by the
// player or by the settings, results delivered by the pump a frame later.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/billing/BillingSimulation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"

namespace {

using engine::billing::BillingResponse;
using engine::billing::BillingSimulation;
using engine::billing::PlayerAnswer;

// Plays purchases through the simulated store and records as short strings what its listener is
// told. LaunchBillingFlow puts up a card, an answer takes it down, and the result waits until a
// frame hands it to the listener. Refusals to start come back from the call itself, so the tests
// check return values and recorded results separately.
class BillingSimulationTest : public ::testing::Test {
 protected:
  BillingSimulationTest() { Restart(); }
  // Settings and store both outlive the fixture; without this, a store switched off in one test
  // would stay off in the next.
  ~BillingSimulationTest() override {
    engine::Settings::Instance().ResetToDefaults();
    BillingSimulation::ResetStatics();
  }

  // A fresh run of the store under the settings as they stand.
  void Restart() {
    // Settings have to be changed before this call to count. The products and the listener are
    // registered again after the reset.
    results.clear();
    BillingSimulation::ResetStatics();
    store().AddProduct({"coins_500", "500 Coins", "$0.99"});
    store().AddProduct({"remove_ads", "Remove ads", "$2.99"});
    store().SetPurchasesUpdatedListener([this](BillingResponse response, const auto& purchase) {
      // An accepted purchase reads "OK coins_500"; without a purchase only the response is
      // recorded, as in "USER_CANCELED".
      results.push_back(engine::billing::ToString(response) + (purchase ? " " + purchase->productId : ""));
    });
  }
  static BillingSimulation& store() { return BillingSimulation::Instance(); }

  engine::Engine eng;
  std::vector<std::string> results;
};

TEST_F(BillingSimulationTest, AnAcceptedPurchaseIsDeliveredAfterTheNextUpdateNotBefore) {
  ASSERT_EQ(store().LaunchBillingFlow("coins_500"), BillingResponse::Ok);
  EXPECT_EQ(store().Confirming()->price, "$0.99");
  // An empty string means the answer was taken; otherwise the text says why not.
  EXPECT_EQ(store().PlayerAnswers(PlayerAnswer::Accept), "");
  EXPECT_FALSE(store().Confirming());
  EXPECT_TRUE(results.empty()) << "never inside the call that caused it";
  eng.Frame();
  EXPECT_EQ(results, std::vector<std::string>{"OK coins_500"});
  EXPECT_EQ(store().PurchaseCount("coins_500"), 1);
  eng.Frame();
  EXPECT_EQ(results.size(), 1u) << "delivered once";
}

TEST_F(BillingSimulationTest, ACancelBuysNothing) {
  store().LaunchBillingFlow("remove_ads");
  store().PlayerAnswers(PlayerAnswer::Cancel);
  eng.Frame();
  EXPECT_EQ(results, std::vector<std::string>{"USER_CANCELED"});
  EXPECT_EQ(store().PurchaseCount("remove_ads"), 0);
}

// While a card is up, any launch is Busy, for the same product or another, and the first card
// stays. gems_100 was never added, so it is unavailable. The one recorded result belongs to the
// card that was cancelled.
TEST_F(BillingSimulationTest, FlowsThatCannotStartShowNoCardAndCallNoListener) {
  struct Case {
    const char* product;
    BillingResponse response;
  };
  store().LaunchBillingFlow("coins_500");
  const Case cases[] = {{"coins_500", BillingResponse::Busy}, {"remove_ads", BillingResponse::Busy}};
  for (const Case& c : cases) EXPECT_EQ(store().LaunchBillingFlow(c.product), c.response) << c.product;
  EXPECT_EQ(store().Confirming()->productId, "coins_500");
  store().PlayerAnswers(PlayerAnswer::Cancel);
  EXPECT_EQ(store().LaunchBillingFlow("gems_100"), BillingResponse::ItemUnavailable);
  EXPECT_FALSE(store().Confirming());
  EXPECT_NE(store().PlayerAnswers(PlayerAnswer::Accept), "") << "no card to answer";
  eng.Frame();
  EXPECT_EQ(results, std::vector<std::string>{"USER_CANCELED"});
}

// The dropped card still owes its buyer an answer and gets one SERVICE_UNAVAILABLE on the next
// frame. The launch refused afterwards adds no second one.
TEST_F(BillingSimulationTest, SwitchedOffTheStoreIsNeverReadyAndDropsACardOnScreen) {
  store().LaunchBillingFlow("coins_500");
  store().SetEnabled(false);
  EXPECT_FALSE(store().IsReady());
  EXPECT_FALSE(store().Confirming());
  EXPECT_FALSE(store().QueryProductDetails("coins_500"));
  EXPECT_EQ(store().LaunchBillingFlow("coins_500"), BillingResponse::ServiceUnavailable);
  eng.Frame();
  EXPECT_EQ(results, std::vector<std::string>{"SERVICE_UNAVAILABLE"});
}

TEST_F(BillingSimulationTest, TheSettingsSwitchTheStoreOffOrAnswerForThePlayer) {
  auto& settings = engine::Settings::Instance();
  settings.Set(engine::billing::kStoreEnabledSetting, false);
  Restart();
  EXPECT_FALSE(store().IsReady());

  settings.Set(engine::billing::kStoreEnabledSetting, true);
  settings.Set(engine::billing::kStoreAutoAnswerSetting, std::string("accept"));
  Restart();
  store().LaunchBillingFlow("coins_500");
  // An automatic answer needs two frames, one to answer and one to deliver, where a player's
  // answer given between frames needs one.
  eng.Frame();
  EXPECT_TRUE(results.empty()) << "answered in this frame, delivered in the next";
  eng.Frame();
  EXPECT_EQ(results, std::vector<std::string>{"OK coins_500"});

  settings.Set(engine::billing::kStoreAutoAnswerSetting, std::string("cancel"));
  Restart();
  store().LaunchBillingFlow("coins_500");
  eng.Frame();
  eng.Frame();
  EXPECT_EQ(results, std::vector<std::string>{"USER_CANCELED"});
}

// Two frames are as long as a recognised automatic answer takes to arrive, so a card still up
// after them is waiting for the player.
TEST_F(BillingSimulationTest, AnUnknownAutomaticAnswerLeavesTheCardToThePlayer) {
  engine::Settings::Instance().Set(engine::billing::kStoreAutoAnswerSetting, std::string("maybe"));
  Restart();
  store().LaunchBillingFlow("coins_500");
  eng.Frame();
  eng.Frame();
  EXPECT_TRUE(store().Confirming());
  EXPECT_TRUE(results.empty());
}

}  // namespace
