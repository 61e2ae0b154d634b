// The game's products in the in-app store: what each purchase grants, and
// what the menu says when a purchase cannot start or fails.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/Data.h"
#include "frontend/InAppPurchases.h"
#include "frontend/MainMenuFixture.h"
#include "frontend/MenuToast.h"
#include "frontend/StoreHandler.h"
#include "platform/billing/BillingSimulation.h"

namespace frontend_test {
namespace {

using engine::billing::BillingResponse;
using engine::billing::BillingSimulation;
using engine::billing::PlayerAnswer;
using engine::PlayerPrefs::GetInt;

// Checks the path from a product id to its grant and to the message on the menu's toast. The
// constructor fills the simulated store with the catalogue, registers the purchase listener and
// installs a menu with a hidden toast, so both ends are in place before a test starts. Some tests
// hand a result straight to OnPurchasesUpdated through Bought; others go through Buy or
// StoreHandler, answer the simulated dialog and run a frame for the result to arrive.
class InAppPurchasesTest : public MainMenuTest {
 protected:
  InAppPurchasesTest() {
    for (auto& product : InAppPurchases::Catalogue()) BillingSimulation::Instance().AddProduct(product);
    InAppPurchases::Listen();
    menu = MakeMenu();
    MainMenuScript::_instance = menu;
    engine::GameObject* strip = engine::GameObject::Create("Toast");
    // Starts hidden, so Said returns an empty string until a message is really shown.
    strip->SetActive(false);
    menu->toast = strip->AddComponent<MenuToast>();
    menu->toast->label = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
  }

  // Text left in a hidden strip does not count as said.
  std::string Said() const { return menu->toast->gameObject()->activeSelf() ? menu->toast->label->text : ""; }
  // Skips the dialog and reports a successful purchase directly, so the grant happens within the
  // call and needs no frame.
  static void Bought(const std::string& productId) {
    InAppPurchases::OnPurchasesUpdated(BillingResponse::Ok, engine::billing::Purchase{productId, "SIM.1"});
  }

  MainMenuScript* menu = nullptr;
};

TEST_F(InAppPurchasesTest, TheStoreSellsEveryPackAndTheTwoOtherProducts) {
  std::set<std::string> ids;
  for (const auto& product : InAppPurchases::Catalogue()) {
    EXPECT_FALSE(product.price.empty()) << product.productId;
    ids.insert(product.productId);
  }
  // Comparing sets ignores the order of the catalogue but fails on a missing or an extra id.
  EXPECT_EQ(ids, (std::set<std::string>{"coins_500", "coins_2000", "coins_3500", "coins_5000", "coins_7000",
                                        "coins_20000", "unlock_all", "remove_ads"}));
  // Packs are numbered 1 to 6; the numbers just outside that range give no id.
  EXPECT_FALSE(InAppPurchases::CoinPackId(0));
  EXPECT_FALSE(InAppPurchases::CoinPackId(7));
}

TEST_F(InAppPurchasesTest, ABoughtPackCreditsItsCoinsThroughGoldAddition) {
  struct Case {
    int pack;
    int coins;
  };
  const Case cases[] = {{1, 500}, {2, 2000}, {3, 3500}, {4, 5000}, {5, 7000}, {6, 20000}};
  int balance = 0;
  for (const Case& c : cases) {
    Bought(*InAppPurchases::CoinPackId(c.pack));
    // The balance carries over from pack to pack: 500, 2500, 6000, 11000, 18000 and 38000.
    balance += c.coins;
    EXPECT_EQ(GetInt("Total_Coins"), balance) << "pack " << c.pack;
    // The whole line has to match, so "3500 Gold Added" is not counted for the 500 pack.
    EXPECT_EQ(lines->CountExactly(std::to_string(c.coins) + " Gold Added"), 1);
  }
  EXPECT_EQ(menu->totalCoins, balance) << "the menu's balances follow";
}

TEST_F(InAppPurchasesTest, UnlockAllAndRemoveAdsGoToTheirEntryPoints) {
  Bought(InAppPurchases::kUnlockAll);
  EXPECT_EQ(lines->CountExactly("Unlock All Purchased"), 1);
  EXPECT_EQ(GetInt("UnlockedMission"), Data::kMissionCount);
  EXPECT_EQ(GetInt("Unlocked_Car5"), 1);
  // Checked between the two purchases to show that unlocking everything does not remove the ads as
  // well.
  EXPECT_EQ(GetInt("RemoveAds"), 0);
  Bought(InAppPurchases::kRemoveAds);
  EXPECT_EQ(GetInt("RemoveAds"), 1);
  EXPECT_EQ(GetInt("Total_Coins"), 0);
}

TEST_F(InAppPurchasesTest, AnUnknownProductGrantsNothingAndIsReported) {
  Bought("gems_100");
  EXPECT_EQ(lines->CountContaining("unknown product gems_100"), 1);
  // The default of -1 comes back only if the key is absent, so the balance was not even written as
  // 0.
  EXPECT_EQ(GetInt("Total_Coins", -1), -1);
}

TEST_F(InAppPurchasesTest, WhatTheMenuSaysWhenAPurchaseGoesWrong) {
  struct Case {
    BillingResponse response;
    const char* said;
  };
  const Case cases[] = {{BillingResponse::UserCanceled, ""},
                        {BillingResponse::ServiceUnavailable, "Purchase failed"},
                        {BillingResponse::Busy, "Purchase failed"}};
  for (const Case& c : cases) {
    // Hides the message of the previous case, which would otherwise be read again as this one's.
    menu->toast->gameObject()->SetActive(false);
    // A failed purchase carries no Purchase object, so the response alone has to decide the
    // message; a cancel by the player stays silent.
    InAppPurchases::OnPurchasesUpdated(c.response, std::nullopt);
    EXPECT_EQ(Said(), c.said) << engine::billing::ToString(c.response);
  }
  EXPECT_EQ(GetInt("Total_Coins", -1), -1);
}

TEST_F(InAppPurchasesTest, ASwitchedOffStoreIsSaidToBeUnavailable) {
  BillingSimulation::Instance().SetEnabled(false);
  EXPECT_FALSE(InAppPurchases::Buy("coins_500"));
  EXPECT_EQ(Said(), "Store not available");
  // Buy gave up before a confirmation dialog was opened.
  EXPECT_FALSE(BillingSimulation::Instance().Confirming());
}

TEST_F(InAppPurchasesTest, APackPressedAndAcceptedIsCreditedAFrameLater) {
  auto* store = engine::GameObject::Create("Store")->AddComponent<StoreHandler>();
  store->InAppItem(3);
  EXPECT_EQ(lines->CountExactly("3500 Coins"), 1);
  ASSERT_TRUE(BillingSimulation::Instance().Confirming());
  EXPECT_EQ(BillingSimulation::Instance().Confirming()->productId, "coins_3500");
  BillingSimulation::Instance().PlayerAnswers(PlayerAnswer::Accept);
  // Accepting only queues the result: the coins arrive with the next frame, not inside the answer.
  EXPECT_EQ(GetInt("Total_Coins"), 0);
  eng.Frame();
  EXPECT_EQ(GetInt("Total_Coins"), 3500);
  store->InAppItem(7);
  EXPECT_FALSE(BillingSimulation::Instance().Confirming()) << "no pack, no purchase";
}

TEST_F(InAppPurchasesTest, TheKeptDataObjectListensToTheStore) {
  // Takes away the listener the constructor registered, so the grant below can only come through
  // the one CreatePersistent sets up.
  BillingSimulation::Instance().SetPurchasesUpdatedListener(nullptr);
  Data::CreatePersistent();
  InAppPurchases::Buy(InAppPurchases::kRemoveAds);
  BillingSimulation::Instance().PlayerAnswers(PlayerAnswer::Accept);
  eng.Frame();
  EXPECT_EQ(GetInt("RemoveAds"), 1);
}

}  // namespace
}  // namespace frontend_test
