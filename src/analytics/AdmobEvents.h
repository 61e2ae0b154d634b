// The catalogue of ad lifecycle events: every step of the ads manager (a
// load request, a show call, a fill, a display, a close, a no-inventory
// answer, per ad kind and price tier) is named by one member. The names are
// what the analytics service and the ads debug log receive, so the catalogue
// sits below both. The values are part of what leaves the game and must never
// be renumbered.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class AdmobEvents : std::int32_t {
  Initializing = 0,
  Initialized = 1,
  LoadInterstitial_High_Ecpm = 2,
  LoadInterstitial_Medium_Ecpm = 3,
  LoadIntersitiatial_Low_Ecpm = 4,
  ShowInterstitial_High_Ecpm = 5,
  ShowInterstitial_Medium_Ecpm = 6,
  ShowIntersititial_Low_Ecpm = 7,
  Interstitial_WillDisplay_High_Ecpm = 8,
  Interstitial_WillDisplay_Medium_Ecpm = 9,
  Interstitial_WillDisplay_Low_Ecpm = 10,
  Interstitial_Displayed_High_Ecpm = 11,
  Interstilial_Displayed_Medium_Ecpm = 12,
  Interstital_Displayed_Low_Ecpm = 13,
  Interstitial_NoInventory_High_Ecpm = 14,
  Interstilial_NoInventory_Medium_Ecpm = 15,
  Interstitial_NoInventory_Low_Ecpm = 16,
  Interstitial_Closed_High_Ecpm = 17,
  Interstitial_Closed_Medium_Ecpm = 18,
  Interstitial_Closed_Low_Ecpm = 19,
  Interstitial_Loaded_High_Ecpm = 20,
  Interstitial_Loaded_Medium_Ecpm = 21,
  Interstitial_Loaded_Low_Ecpm = 22,
  SmallBanner_Load_HighEcpm = 23,
  SmallBanner_Load_MediumEcpm = 24,
  SmallBanner_Load_LowEcpm = 25,
  SmallBanner_Show_HighEcpm = 26,
  SmallBanner_Show_MediumEcpm = 27,
  SmallBanner_Show_LowEcpm = 28,
  SmallBanner_Loaded_HighEcpm = 29,
  SmallBannner_Loaded_MediumEcpm = 30,
  SmallBanner_Loaded_LowEcpm = 31,
  SmallBanner_Displayed_HighEcpm = 32,
  SmallBanner_Displayed_MediumEcpm = 33,
  SmallBanner_Displayed_LowEcpm = 34,
  SmallBanner_NoInventory_HighEcpm = 35,
  SmallBanner_NoInventory_MediumEcpm = 36,
  SmallBanner_NoInventory_LowEcpm = 37,
  MediumBanner_Load_HighEcpm = 38,
  MediumBanner_Load_MediumEcpm = 39,
  MediumBanner_Load_LowEcpm = 40,
  MediumBanner_Show_HighEcpm = 41,
  MediumBanner_Show_MediumEcpm = 42,
  MediumBanner_Show_LowEcpm = 43,
  MediumBanner_Loaded_HighEcpm = 44,
  MediumBanner_Loaded_MediumEcpm = 45,
  MediumBanner_Loaded_LowEcpm = 46,
  MediumBanner_Displayed_HighEcpm = 47,
  MediumBanner_Displayed_MediumEcpm = 48,
  MediumBanner_Displayed_LowEcpm = 49,
  MediumBanner_NoInventory_HighEcpm = 50,
  MediumBanner_NoInventory_MediumEcpm = 51,
  MediumBanner_NoInventory_LowEcpm = 52,
  LoadRewardedVideo_High_Ecpm = 53,
  LoadRewardedVideo_Medium_Ecpm = 54,
  LoadRewardedVideo_Low_Ecpm = 55,
  ShowRewardedVideo_High_Ecpm = 56,
  ShowRewardedVideo_Medium_Ecpm = 57,
  ShowRewardedVideo_Low_Ecpm = 58,
  RewardedVideo_WillDisplay_High_Ecpm = 59,
  RewardedVideo_WillDisplay_Medium_Ecpm = 60,
  RewardedVideo_WillDisplay_Low_Ecpm = 61,
  RewardedVideo_Displayed_High_Ecpm = 62,
  RewardedVideo_Displayed_Medium_Ecpm = 63,
  RewardedVideo_Displayed_Low_Ecpm = 64,
  RewardedVideo_NoInventory_High_Ecpm = 65,
  RewardedVideo_NoInventory_Medium_Ecpm = 66,
  RewardedVideo_NoInventory_Low_Ecpm = 67,
  RewardedVideo_Closed_High_Ecpm = 68,
  RewardedVideo_Closed_Medium_Ecpm = 69,
  RewardedVideo_Closed_Low_Ecpm = 70,
  RewardedVideo_Loaded_High_Ecpm = 71,
  RewardedVideo_Loaded_Medium_Ecpm = 72,
  RewardedVideo_Loaded_Low_Ecpm = 73,
  RewardedAdReward_H_ECPM = 74,
  RewardedAdReward_M_ECPM = 75,
  RewardedAdReward_L_ECPM = 76,
  LoadRewardedInterstitialAd_H_ECPM = 77,
  LoadRewardedInterstitialAd_M_ECPM = 78,
  LoadRewardedInterstitialAd_L_ECPM = 79,
  ShowRewardedInterstitialAd_H_ECPM = 80,
  ShowRewardedInterstitialAd_M_ECPM = 81,
  ShowRewardedInterstitialAd_L_ECPM = 82,
  RewardedInterstitialNoInventory_H_ECPM = 83,
  RewardedInterstitialNoInventory_M_ECPM = 84,
  RewardedInterstitialNoInventory_L_ECPM = 85,
  RewardedInterstitialAdDisplayed_H_ECPM = 86,
  RewardedInterstitialAdClosed_H_ECPM = 87,
  RewardedInterstitialAdReward_H_ECPM = 88,
  RewardedInterstitialAdDisplayed_M_ECPM = 89,
  RewardedInterstitialAdClosed_M_ECPM = 90,
  RewardedInterstitialAdReward_M_ECPM = 91,
  RewardedInterstitialAdDisplayed_L_ECPM = 92,
  RewardedInterstitialAdClosed_L_ECPM = 93,
  RewardedInterstitialAdReward_L_ECPM = 94,
};

inline constexpr int kAdmobEventCount = 95;

// The short event name of a member. The reward members have none, and
// neither has any value outside the catalogue. Allocates nothing.
std::optional<std::string_view> AdmobEventName(AdmobEvents event);

// Each member's own name, by value, for reflection and the dev tools.
struct AdmobEventMember {
  std::string_view member;
  AdmobEvents value;
};
const std::array<AdmobEventMember, kAdmobEventCount>& AdmobEventMembers();
