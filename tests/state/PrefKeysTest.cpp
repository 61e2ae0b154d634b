#include <gtest/gtest.h>

#include <set>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

namespace {

using namespace PrefKeys;

TEST(PrefKeysTest, KeysAreTheStoredNames) {
  const struct {
    std::string_view constant;
    std::string_view stored;
  } keys[] = {
      {kTotalCoins, "Total_Coins"},
      {kTotalXP, "Total_XP"},
      {kSelectedCar, "Selected_Car"},
      {kUnlockedMission, "UnlockedMission"},
      {kSelectedMission, "SelectedMission"},
      {kUnlockedDrivingTest, "UnlockedDrivingTest"},
      {kSelectedDrivingTest, "SelectedDrivingTest"},
      {kUnlockedMissionMode, "UnlockedMissionMode"},
      {kUnlockedCareerMode, "UnlockedCareerMode"},
      {kUnlockedDrivingTestMode, "UnlockedDrivingTestMode"},
      {kSelectedLevel, "SelectedLevel"},
      {kUnlockLevel, "unlocklevel"},
      {kSoundVal, "SoundVal"},
      {kMusicVal, "MusicVal"},
      {kGraphicVal, "GraphicVal"},
      {kRemoveAds, "RemoveAds"},
      {kRemoveadsPromo, "removeads"},
      {kAdsShow, "AdsShow"},
      {kCanshowCustomPopup, "CanshowCustomPopup"},
      {kCanRate, "CanRate"},
      {kAlreadyRated, "AlreadyRated"},
      {kCoinCollected, "coincollected"},
      {kIsSavedStatistis, "isSavedStatistis"},
  };
  for (const auto& key : keys) EXPECT_EQ(key.constant, key.stored);
}

TEST(PrefKeysTest, NumberedKeysCountFromOne) {
  std::vector<std::string> bikes;
  for (int bike = 1; bike <= kBikeCount; ++bike) bikes.push_back(UnlockedCar(bike));
  EXPECT_EQ(bikes, (std::vector<std::string>{"Unlocked_Car1", "Unlocked_Car2", "Unlocked_Car3", "Unlocked_Car4",
                                             "Unlocked_Car5"}));

  std::vector<std::string> offers;
  for (int videos : kWatchVideoOffers) offers.push_back(WatchVideo(videos));
  EXPECT_EQ(offers, (std::vector<std::string>{"WatchVideo1", "WatchVideo2", "WatchVideo3", "WatchVideo4", "WatchVideo5",
                                              "WatchVideo10"}));

  std::set<std::string> promotion;
  for (int slot = 1; slot <= kPromotionSlotCount; ++slot) {
    promotion.insert(GameUrl(slot));
    promotion.insert(ImageUrl(slot));
  }
  EXPECT_EQ(promotion.size(), 14u);
  EXPECT_TRUE(promotion.contains("Game1Url"));
  EXPECT_TRUE(promotion.contains("Image7Url"));
  EXPECT_FALSE(promotion.contains("Game8Url"));
}

// A fresh install: nothing stored, so every read gives the default it passes.
class FreshInstallTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::Use(&store); }
  void TearDown() override { engine::PlayerPrefs::Use(nullptr); }

  engine::MemoryPrefStore store;
};

TEST_F(FreshInstallTest, ReadsGiveTheFirstLaunchValues) {
  const struct {
    std::string key;
    int readDefault;
    int firstLaunchValue;
  } reads[] = {
      {std::string(kTotalCoins), kDefaultTotalCoins, 0},
      {std::string(kTotalXP), kDefaultTotalXP, 0},
      {std::string(kTotalXP), kDefaultTotalXPInTriggerRules, 50},
      {std::string(kSelectedCar), kDefaultSelectedCar, 1},
      {UnlockedCar(1), kDefaultUnlockedCar, 0},
      {UnlockedCar(4), kDefaultUnlockedCar, 0},
      {std::string(kUnlockedMission), kDefaultUnlockedMission, 1},
      {std::string(kSelectedMission), kDefaultSelectedMission, 1},
      {std::string(kUnlockedDrivingTest), kDefaultUnlockedDrivingTest, 1},
      {std::string(kSelectedDrivingTest), kDefaultSelectedDrivingTest, 1},
      {WatchVideo(1), kDefaultWatchVideo, 0},
      {WatchVideo(10), kDefaultWatchVideo, 0},
      {std::string(kUnlockLevel), kDefaultUnlockLevel, 5},
      {std::string(kSoundVal), kDefaultSoundVal, 1},
      {std::string(kMusicVal), kDefaultMusicVal, 1},
      {std::string(kGraphicVal), kDefaultGraphicVal, 3},
      {std::string(kRemoveAds), kDefaultRemoveAds, 0},
      {std::string(kRemoveadsPromo), kDefaultRemoveadsPromo, 0},
      {std::string(kCoinCollected), kDefaultCoinCollected, 0},
      {std::string(kIsSavedStatistis), kDefaultIsSavedStatistis, 0},
  };
  for (const auto& read : reads) {
    EXPECT_EQ(engine::PlayerPrefs::GetInt(read.key, read.readDefault), read.firstLaunchValue) << read.key;
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString(kCanshowCustomPopup, kDefaultCanshowCustomPopup), "");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kTotalCoins));  // reading wrote nothing
}

}  // namespace
