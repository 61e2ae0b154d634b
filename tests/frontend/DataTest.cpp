// The purchase and reward entry points deliver what was paid for, with a
// menu on screen and without one.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "frontend/Data.h"
#include "frontend/MainMenuFixture.h"
#include "frontend/WatchVideoStore.h"
#include "platform/analytics/ErrorReportingSdk.h"
#include "state/GameConstants.h"
#include "state/PreferenceManager.h"

namespace state_test {
namespace {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;

// Calls the static entry points of Data as a finished purchase or a watched ad would, then checks
// the saved keys, the log lines and, where a menu exists, its balance texts. The grants have to
// reach PlayerPrefs whether or not a menu, garage or store is present, so several tests differ
// just in which of these objects they create first. The last test covers the object that carries
// Data across scene loads.
class DataTest : public frontend_test::MainMenuTest {};

TEST_F(DataTest, GoldAdditionCreditsTheCoinsAndKeepsItsLogLine) {
  SetInt("Total_Coins", 150);
  Data::GoldAddition(500);
  EXPECT_EQ(GetInt("Total_Coins"), 650);
  EXPECT_EQ(lines->CountExactly("500 Gold Added"), 1);
  Data::GoldAddition(2000);
  EXPECT_EQ(GetInt("Total_Coins"), 2650);
}

TEST_F(DataTest, GoldAdditionRefusesNothingOrLessAndNeverOverflows) {
  SetInt("Total_Coins", 100);
  // Zero and a negative amount are each refused with one log line, which gives the count of 2
  // after the loop, and the balance stays at 100.
  for (int coins : {0, -500}) {
    Data::GoldAddition(coins);
    EXPECT_EQ(GetInt("Total_Coins"), 100) << coins;
    EXPECT_EQ(lines->CountContaining("Gold Added"), 0) << "no success line for a refused grant";
  }
  EXPECT_EQ(lines->CountContaining("GoldAddition: refused"), 2);

  // Only 10 coins fit below INT_MAX, so adding 20000 has to stop at the limit instead of wrapping
  // to a negative balance.
  SetInt("Total_Coins", INT_MAX - 10);
  Data::GoldAddition(20000);
  EXPECT_EQ(GetInt("Total_Coins"), INT_MAX);
}

TEST_F(DataTest, GoldAdditionRefreshesTheBalancesOfTheMenuOnShow) {
  MainMenuScript* menu = StartMenu();
  ASSERT_EQ(Shown(menu->_COINSobject), "0");
  Data::GoldAddition(3500);
  // The same balance is shown in three places of the menu, and one grant has to update them
  // together with totalCoins.
  for (const auto* coins : {&menu->_COINSobject, &menu->_COINSobject2, &menu->_COINSobject3})
    EXPECT_EQ(Shown(*coins), "3500");
  EXPECT_EQ(menu->totalCoins, 3500);
}

TEST_F(DataTest, GrantsAfterTheMenuIsGoneStillReachTheSavedState) {
  MainMenuScript* menu = StartMenu();
  engine::Destroy(menu->gameObject());
  // The destroyed menu is checked after a frame has run; from then on the static reference tests
  // false, and the grants must not rely on it.
  eng.Frame();
  ASSERT_FALSE(MainMenuScript::_instance) << "the checked reference reads as none";

  Data::GoldAddition(500);
  Data::UnlockAllPurchased();
  EXPECT_EQ(GetInt("Total_Coins"), 500);
  for (int bike = 1; bike <= 5; ++bike) EXPECT_EQ(GetInt("Unlocked_Car" + std::to_string(bike)), 1) << bike;
  EXPECT_EQ(GetInt("UnlockedMission"), Data::kMissionCount);
  EXPECT_EQ(lines->CountExactly("Unlock All Purchased"), 1);
}

TEST_F(DataTest, UnlockAllPurchasedWithAMenuButNoGarageOrLevelScreenStillUnlocks) {
  StartMenu();
  Data::UnlockAllPurchased();
  EXPECT_EQ(GetInt("Unlocked_Car4"), 1);
  // The same value as Data::kMissionCount, which the test without a menu compares against.
  EXPECT_EQ(GetInt("UnlockedMission"), 20);
}

TEST_F(DataTest, RemoveAdsPurchasedWritesBothKeysAndStopsTheAds) {
  ASSERT_TRUE(PreferenceManager::GetAdsStatus());
  Data::RemoveAdsPurchased();
  // The status is stored under two spellings of the key, and both have to be written.
  EXPECT_EQ(GetInt("RemoveAds"), 1);
  EXPECT_EQ(GetInt("removeads"), 1);
  EXPECT_FALSE(PreferenceManager::GetAdsStatus());
  EXPECT_EQ(lines->CountContaining("ignored"), 0) << "without an ad front there are no banners to hide";
}

TEST_F(DataTest, RewardedAdWatchedPaysTheStoresSelectedOffer) {
  engine::GameObject::Create("Store")->AddComponent<WatchVideoStore>();
  // Picks the offer the store pays out; offer 1 is worth 500 coins.
  GameConstants::watchVideoAdCount = 1;
  Data::RewardedAdWatched();
  EXPECT_EQ(lines->CountExactly("Reward Received"), 1);
  EXPECT_EQ(GetInt("Total_Coins"), 500);
}

TEST_F(DataTest, RewardedAdWatchedWithoutAStoreSaysSo) {
  Data::RewardedAdWatched();
  EXPECT_EQ(lines->CountExactly("Reward Received"), 1);
  EXPECT_EQ(lines->CountContaining("no watch-video store"), 1);
  EXPECT_EQ(GetInt("Total_Coins"), 0);
}

TEST_F(DataTest, TheStartUpObjectStartsTheErrorServiceAndIsKept) {
  ASSERT_FALSE(engine::ErrorReportingSdk::initialized());
  Data* data = Data::CreatePersistent();
  EXPECT_TRUE(engine::ErrorReportingSdk::initialized());
  // An empty scene is enough: loading it replaces the current one, and the Data object has to
  // survive that with its name unchanged.
  eng.scenes().Register("Other", [] {});
  eng.scenes().LoadScene("Other");
  eng.Frame();
  eng.Frame();
  EXPECT_FALSE(data->IsDestroyed());
  EXPECT_EQ(data->gameObject()->name(), "Data");
}

}  // namespace
}  // namespace state_test
