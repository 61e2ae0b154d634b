// The saved state of the game: every preference key it reads or writes, and
// the default each reader passes. Keys are case-sensitive and the odd
// spellings are the stored ones, so existing saves keep working; read every
// key with its kDefault... constant so a fresh install starts the same way
// everywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace PrefKeys {

// Progress and economy.
inline constexpr std::string_view kTotalCoins = "Total_Coins";
inline constexpr std::string_view kTotalXP = "Total_XP";
inline constexpr std::string_view kSelectedCar = "Selected_Car";
inline constexpr std::string_view kUnlockedMission = "UnlockedMission";
inline constexpr std::string_view kSelectedMission = "SelectedMission";
inline constexpr std::string_view kUnlockedDrivingTest = "UnlockedDrivingTest";
inline constexpr std::string_view kSelectedDrivingTest = "SelectedDrivingTest";
inline constexpr std::string_view kUnlockedMissionMode = "UnlockedMissionMode";          // written only
inline constexpr std::string_view kUnlockedCareerMode = "UnlockedCareerMode";            // written only
inline constexpr std::string_view kUnlockedDrivingTestMode = "UnlockedDrivingTestMode";  // written only
inline constexpr std::string_view kSelectedLevel = "SelectedLevel";                      // written only
inline constexpr std::string_view kUnlockLevel = "unlocklevel";

// Settings.
inline constexpr std::string_view kSoundVal = "SoundVal";
inline constexpr std::string_view kMusicVal = "MusicVal";
inline constexpr std::string_view kGraphicVal = "GraphicVal";
inline constexpr std::string_view kRemoveAds = "RemoveAds";
// Not the same key as kRemoveAds: it only hides the cross-promotion tile.
inline constexpr std::string_view kRemoveadsPromo = "removeads";
inline constexpr std::string_view kAdsShow = "AdsShow";  // written only

// Rating and promotion, copied from the promotion feed.
inline constexpr std::string_view kCanshowCustomPopup = "CanshowCustomPopup";
inline constexpr std::string_view kCanRate = "CanRate";            // written only
inline constexpr std::string_view kAlreadyRated = "AlreadyRated";  // written only
inline constexpr std::string_view kCoinCollected = "coincollected";

// The one key of the native plug-in's own store, not of the preference store.
inline constexpr std::string_view kIsSavedStatistis = "isSavedStatistis";

// Numbered keys: bikes and promotion slots count from 1.
inline constexpr int kBikeCount = 5;
inline constexpr int kPromotionSlotCount = 7;
// The watch-video offers that keep a counter; there are none for 6 to 9 videos.
inline constexpr std::array<int, 6> kWatchVideoOffers = {1, 2, 3, 4, 5, 10};

// "Unlocked_Car1" .. "Unlocked_Car5".
inline std::string UnlockedCar(int bike) { return "Unlocked_Car" + std::to_string(bike); }
// "WatchVideo1" .. "WatchVideo5", "WatchVideo10": videos watched towards that offer.
inline std::string WatchVideo(int offerVideos) { return "WatchVideo" + std::to_string(offerVideos); }
// "Game1Url" .. "Game7Url" and "Image1Url" .. "Image7Url" (written only).
inline std::string GameUrl(int slot) { return "Game" + std::to_string(slot) + "Url"; }
inline std::string ImageUrl(int slot) { return "Image" + std::to_string(slot) + "Url"; }

// Defaults passed at the reads.
// GameConstants::_TotalCoins, the default of the coin and XP reads, is 0 and never changes.
inline constexpr int kDefaultTotalCoins = 0;
inline constexpr int kDefaultTotalXP = 0;
// The trigger rules alone read the XP balance with 50.
inline constexpr int kDefaultTotalXPInTriggerRules = 50;
inline constexpr int kDefaultSelectedCar = 1;
inline constexpr int kDefaultUnlockedCar = 0;  // greater than 0: bike owned
inline constexpr int kDefaultUnlockedMission = 1;
inline constexpr int kDefaultSelectedMission = 1;
inline constexpr int kDefaultUnlockedDrivingTest = 1;
inline constexpr int kDefaultSelectedDrivingTest = 1;
inline constexpr int kDefaultWatchVideo = 0;
inline constexpr int kDefaultUnlockLevel = 5;  // rewarded videos still needed to unlock everything
inline constexpr int kDefaultSoundVal = 1;
inline constexpr int kDefaultMusicVal = 1;
inline constexpr int kDefaultGraphicVal = 3;  // anything but 0 and 1 is "HIGH"
inline constexpr int kDefaultRemoveAds = 0;
inline constexpr int kDefaultRemoveadsPromo = 0;
inline constexpr std::string_view kDefaultCanshowCustomPopup = "";
inline constexpr int kDefaultCoinCollected = 0;
inline constexpr int kDefaultIsSavedStatistis = 0;

}  // namespace PrefKeys
