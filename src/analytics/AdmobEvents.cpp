/*
 * Holds the ad event catalogue as two constant tables and gives access to them. The first turns an
 * event's number into the name used for analytics, by position; the second pairs each enumerator
 * with its identifier as text. AdmobEventName looks up one entry of the first table and filters
 * out numbers and events that have no name, while AdmobEventMembers hands out the second table
 * whole, which BindEnums uses to register the enum. Nothing here changes at run time, so calls may
 * come in any order. A new event needs a place in both tables.
 */
#include "analytics/AdmobEvents.h"

namespace {

// Indexed by value. The table, not a naming rule, is binding: the step word
// is "NoInventery" for the interstitial and both rewarded kinds but
// "NoInventory" for the banners, and the reward members are unnamed.
constexpr std::array<const char*, kAdmobEventCount> kEventNames{
    "AdmobInitializing",              // 0 Initializing
    "AdmobInitialized",               // 1 Initialized
    "Admob_iAd_LoadRequest_H_Ecpm",   // 2 LoadInterstitial_High_Ecpm
    "Admob_iAd_LoadRequest_M_Ecpm",   // 3 LoadInterstitial_Medium_Ecpm
    "Admob_iAd_LoadRequest_L_Ecpm",   // 4 LoadIntersitiatial_Low_Ecpm
    "Admob_iAd_ShowCall_H_Ecpm",      // 5 ShowInterstitial_High_Ecpm
    "Admob_iAd_ShowCall_M_Ecpm",      // 6 ShowInterstitial_Medium_Ecpm
    "Admob_iAd_ShowCall_L_Ecpm",      // 7 ShowIntersititial_Low_Ecpm
    "Admob_iAd_WillDisplay_H_Ecpm",   // 8 Interstitial_WillDisplay_High_Ecpm
    "Admob_iAd_WillDisplay_M_Ecpm",   // 9 Interstitial_WillDisplay_Medium_Ecpm
    "Admob_iAd_WillDisplay_L_Ecpm",   // 10 Interstitial_WillDisplay_Low_Ecpm
    "Admob_iAd_Displayed_H_Ecpm",     // 11 Interstitial_Displayed_High_Ecpm
    "Admob_iAd_Displayed_M_Ecpm",     // 12 Interstilial_Displayed_Medium_Ecpm
    "Admob_iAd_Displayed_L_Ecpm",     // 13 Interstital_Displayed_Low_Ecpm
    "Admob_iAd_NoInventery_H_Ecpm",   // 14 Interstitial_NoInventory_High_Ecpm
    "Admob_iAd_NoInventery_M_Ecpm",   // 15 Interstilial_NoInventory_Medium_Ecpm
    "Admob_iAd_NoInventery_L_Ecpm",   // 16 Interstitial_NoInventory_Low_Ecpm
    "Admob_iAd_Closed_H_Ecpm",        // 17 Interstitial_Closed_High_Ecpm
    "Admob_iAd_Closed_M_Ecpm",        // 18 Interstitial_Closed_Medium_Ecpm
    "Admob_iAd_Closed_L_Ecpm",        // 19 Interstitial_Closed_Low_Ecpm
    "Admob_iAd_Loaded_H_Ecpm",        // 20 Interstitial_Loaded_High_Ecpm
    "Admob_iAd_Loaded_M_Ecpm",        // 21 Interstitial_Loaded_Medium_Ecpm
    "Admob_iAd_Loaded_L_Ecpm",        // 22 Interstitial_Loaded_Low_Ecpm
    "Admob_AB_LoadRequest_H_Ecpm",    // 23 SmallBanner_Load_HighEcpm
    "Admob_AB_LoadRequest_M_Ecpm",    // 24 SmallBanner_Load_MediumEcpm
    "Admob_AB_LoadRequest_L_Ecpm",    // 25 SmallBanner_Load_LowEcpm
    "Admob_AB_ShowCall_H_Ecpm",       // 26 SmallBanner_Show_HighEcpm
    "Admob_AB_ShowCall_M_Ecpm",       // 27 SmallBanner_Show_MediumEcpm
    "Admob_AB_ShowCall_L_Ecpm",       // 28 SmallBanner_Show_LowEcpm
    "Admob_AB_Loaded_H_Ecpm",         // 29 SmallBanner_Loaded_HighEcpm
    "Admob_AB_Loaded_M_Ecpm",         // 30 SmallBannner_Loaded_MediumEcpm
    "Admob_AB_Loaded_L_Ecpm",         // 31 SmallBanner_Loaded_LowEcpm
    "Admob_AB_Displayed_H_Ecpm",      // 32 SmallBanner_Displayed_HighEcpm
    "Admob_AB_Displayed_M_Ecpm",      // 33 SmallBanner_Displayed_MediumEcpm
    "Admob_AB_Displayed_L_Ecpm",      // 34 SmallBanner_Displayed_LowEcpm
    "Admob_AB_NoInventory_H_Ecpm",    // 35 SmallBanner_NoInventory_HighEcpm
    "Admob_AB_NoInventory_M_Ecpm",    // 36 SmallBanner_NoInventory_MediumEcpm
    "Admob_AB_NoInventory_L_Ecpm",    // 37 SmallBanner_NoInventory_LowEcpm
    "Admob_MB_LoadRequest_H_Ecpm",    // 38 MediumBanner_Load_HighEcpm
    "Admob_MB_LoadRequest_M_Ecpm",    // 39 MediumBanner_Load_MediumEcpm
    "Admob_MB_LoadRequest_L_Ecpm",    // 40 MediumBanner_Load_LowEcpm
    "Admob_MB_ShowCall_H_Ecpm",       // 41 MediumBanner_Show_HighEcpm
    "Admob_MB_ShowCall_M_Ecpm",       // 42 MediumBanner_Show_MediumEcpm
    "Admob_MB_ShowCall_L_Ecpm",       // 43 MediumBanner_Show_LowEcpm
    "Admob_MB_Loaded_H_Ecpm",         // 44 MediumBanner_Loaded_HighEcpm
    "Admob_MB_Loaded_M_Ecpm",         // 45 MediumBanner_Loaded_MediumEcpm
    "Admob_MB_Loaded_L_Ecpm",         // 46 MediumBanner_Loaded_LowEcpm
    "Admob_MB_Displayed_H_Ecpm",      // 47 MediumBanner_Displayed_HighEcpm
    "Admob_MB_Displayed_M_Ecpm",      // 48 MediumBanner_Displayed_MediumEcpm
    "Admob_MB_Displayed_L_Ecpm",      // 49 MediumBanner_Displayed_LowEcpm
    "Admob_MB_NoInventory_H_Ecpm",    // 50 MediumBanner_NoInventory_HighEcpm
    "Admob_MB_NoInventory_M_Ecpm",    // 51 MediumBanner_NoInventory_MediumEcpm
    "Admob_MB_NoInventory_L_Ecpm",    // 52 MediumBanner_NoInventory_LowEcpm
    "Admob_rAd_LoadRequest_H_Ecpm",   // 53 LoadRewardedVideo_High_Ecpm
    "Admob_rAd_LoadRequest_M_Ecpm",   // 54 LoadRewardedVideo_Medium_Ecpm
    "Admob_rAd_LoadRequest_L_Ecpm",   // 55 LoadRewardedVideo_Low_Ecpm
    "Admob_rAd_ShowCall_H_Ecpm",      // 56 ShowRewardedVideo_High_Ecpm
    "Admob_rAd_ShowCall_M_Ecpm",      // 57 ShowRewardedVideo_Medium_Ecpm
    "Admob_rAd_ShowCall_L_Ecpm",      // 58 ShowRewardedVideo_Low_Ecpm
    "Admob_rAd_WillDisplay_H_Ecpm",   // 59 RewardedVideo_WillDisplay_High_Ecpm
    "Admob_rAd_WillDisplay_M_Ecpm",   // 60 RewardedVideo_WillDisplay_Medium_Ecpm
    "Admob_rAd_WillDisplay_L_Ecpm",   // 61 RewardedVideo_WillDisplay_Low_Ecpm
    "Admob_rAd_Displayed_H_Ecpm",     // 62 RewardedVideo_Displayed_High_Ecpm
    "Admob_rAd_Displayed_M_Ecpm",     // 63 RewardedVideo_Displayed_Medium_Ecpm
    "Admob_rAd_Displayed_L_Ecpm",     // 64 RewardedVideo_Displayed_Low_Ecpm
    "Admob_rAd_NoInventery_H_Ecpm",   // 65 RewardedVideo_NoInventory_High_Ecpm
    "Admob_rAd_NoInventery_M_Ecpm",   // 66 RewardedVideo_NoInventory_Medium_Ecpm
    "Admob_rAd_NoInventery_L_Ecpm",   // 67 RewardedVideo_NoInventory_Low_Ecpm
    "Admob_rAd_Closed_H_Ecpm",        // 68 RewardedVideo_Closed_High_Ecpm
    "Admob_rAd_Closed_M_Ecpm",        // 69 RewardedVideo_Closed_Medium_Ecpm
    "Admob_rAd_Closed_L_Ecpm",        // 70 RewardedVideo_Closed_Low_Ecpm
    "Admob_rAd_Loaded_H_Ecpm",        // 71 RewardedVideo_Loaded_High_Ecpm
    "Admob_rAd_Loaded_M_Ecpm",        // 72 RewardedVideo_Loaded_Medium_Ecpm
    "Admob_rAd_Loaded_L_Ecpm",        // 73 RewardedVideo_Loaded_Low_Ecpm
    nullptr,                          // 74 RewardedAdReward_H_ECPM
    nullptr,                          // 75 RewardedAdReward_M_ECPM
    nullptr,                          // 76 RewardedAdReward_L_ECPM
    "Admob_riAd_LoadRequest_H_Ecpm",  // 77 LoadRewardedInterstitialAd_H_ECPM
    "Admob_riAd_LoadRequest_M_Ecpm",  // 78 LoadRewardedInterstitialAd_M_ECPM
    "Admob_riAd_LoadRequest_L_Ecpm",  // 79 LoadRewardedInterstitialAd_L_ECPM
    "Admob_riAd_ShowCall_H_Ecpm",     // 80 ShowRewardedInterstitialAd_H_ECPM
    "Admob_riAd_ShowCall_M_Ecpm",     // 81 ShowRewardedInterstitialAd_M_ECPM
    "Admob_riAd_ShowCall_L_Ecpm",     // 82 ShowRewardedInterstitialAd_L_ECPM
    "Admob_riAd_NoInventery_H_Ecpm",  // 83 RewardedInterstitialNoInventory_H_ECPM
    "Admob_riAd_NoInventery_M_Ecpm",  // 84 RewardedInterstitialNoInventory_M_ECPM
    "Admob_riAd_NoInventery_L_Ecpm",  // 85 RewardedInterstitialNoInventory_L_ECPM
    "Admob_riAd_Displayed_H_Ecpm",    // 86 RewardedInterstitialAdDisplayed_H_ECPM
    "Admob_riAd_Closed_H_Ecpm",       // 87 RewardedInterstitialAdClosed_H_ECPM
    nullptr,                          // 88 RewardedInterstitialAdReward_H_ECPM
    "Admob_riAd_Displayed_M_Ecpm",    // 89 RewardedInterstitialAdDisplayed_M_ECPM
    "Admob_riAd_Closed_M_Ecpm",       // 90 RewardedInterstitialAdClosed_M_ECPM
    nullptr,                          // 91 RewardedInterstitialAdReward_M_ECPM
    "Admob_riAd_Displayed_L_Ecpm",    // 92 RewardedInterstitialAdDisplayed_L_ECPM
    "Admob_riAd_Closed_L_Ecpm",       // 93 RewardedInterstitialAdClosed_L_ECPM
    nullptr,                          // 94 RewardedInterstitialAdReward_L_ECPM
};

// Each row carries its own value, so unlike kEventNames this table does not depend on position,
// though it is kept in the same order. The text repeats the enumerator letter for letter, odd
// spellings such as "Interstilial" and "SmallBannner" included, because BindEnums registers it as
// the member's name; tidying the text alone would change the registered name. The outer braces
// belong to std::array and the inner ones to the array inside it. Too many rows fail to compile,
// but too few do not: the rest would be value-initialized rows, so add the row together with the
// enumerator.
constexpr std::array<AdmobEventMember, kAdmobEventCount> kMembers{{
    {"Initializing", AdmobEvents::Initializing},
    {"Initialized", AdmobEvents::Initialized},
    {"LoadInterstitial_High_Ecpm", AdmobEvents::LoadInterstitial_High_Ecpm},
    {"LoadInterstitial_Medium_Ecpm", AdmobEvents::LoadInterstitial_Medium_Ecpm},
    {"LoadIntersitiatial_Low_Ecpm", AdmobEvents::LoadIntersitiatial_Low_Ecpm},
    {"ShowInterstitial_High_Ecpm", AdmobEvents::ShowInterstitial_High_Ecpm},
    {"ShowInterstitial_Medium_Ecpm", AdmobEvents::ShowInterstitial_Medium_Ecpm},
    {"ShowIntersititial_Low_Ecpm", AdmobEvents::ShowIntersititial_Low_Ecpm},
    {"Interstitial_WillDisplay_High_Ecpm", AdmobEvents::Interstitial_WillDisplay_High_Ecpm},
    {"Interstitial_WillDisplay_Medium_Ecpm", AdmobEvents::Interstitial_WillDisplay_Medium_Ecpm},
    {"Interstitial_WillDisplay_Low_Ecpm", AdmobEvents::Interstitial_WillDisplay_Low_Ecpm},
    {"Interstitial_Displayed_High_Ecpm", AdmobEvents::Interstitial_Displayed_High_Ecpm},
    {"Interstilial_Displayed_Medium_Ecpm", AdmobEvents::Interstilial_Displayed_Medium_Ecpm},
    {"Interstital_Displayed_Low_Ecpm", AdmobEvents::Interstital_Displayed_Low_Ecpm},
    {"Interstitial_NoInventory_High_Ecpm", AdmobEvents::Interstitial_NoInventory_High_Ecpm},
    {"Interstilial_NoInventory_Medium_Ecpm", AdmobEvents::Interstilial_NoInventory_Medium_Ecpm},
    {"Interstitial_NoInventory_Low_Ecpm", AdmobEvents::Interstitial_NoInventory_Low_Ecpm},
    {"Interstitial_Closed_High_Ecpm", AdmobEvents::Interstitial_Closed_High_Ecpm},
    {"Interstitial_Closed_Medium_Ecpm", AdmobEvents::Interstitial_Closed_Medium_Ecpm},
    {"Interstitial_Closed_Low_Ecpm", AdmobEvents::Interstitial_Closed_Low_Ecpm},
    {"Interstitial_Loaded_High_Ecpm", AdmobEvents::Interstitial_Loaded_High_Ecpm},
    {"Interstitial_Loaded_Medium_Ecpm", AdmobEvents::Interstitial_Loaded_Medium_Ecpm},
    {"Interstitial_Loaded_Low_Ecpm", AdmobEvents::Interstitial_Loaded_Low_Ecpm},
    {"SmallBanner_Load_HighEcpm", AdmobEvents::SmallBanner_Load_HighEcpm},
    {"SmallBanner_Load_MediumEcpm", AdmobEvents::SmallBanner_Load_MediumEcpm},
    {"SmallBanner_Load_LowEcpm", AdmobEvents::SmallBanner_Load_LowEcpm},
    {"SmallBanner_Show_HighEcpm", AdmobEvents::SmallBanner_Show_HighEcpm},
    {"SmallBanner_Show_MediumEcpm", AdmobEvents::SmallBanner_Show_MediumEcpm},
    {"SmallBanner_Show_LowEcpm", AdmobEvents::SmallBanner_Show_LowEcpm},
    {"SmallBanner_Loaded_HighEcpm", AdmobEvents::SmallBanner_Loaded_HighEcpm},
    {"SmallBannner_Loaded_MediumEcpm", AdmobEvents::SmallBannner_Loaded_MediumEcpm},
    {"SmallBanner_Loaded_LowEcpm", AdmobEvents::SmallBanner_Loaded_LowEcpm},
    {"SmallBanner_Displayed_HighEcpm", AdmobEvents::SmallBanner_Displayed_HighEcpm},
    {"SmallBanner_Displayed_MediumEcpm", AdmobEvents::SmallBanner_Displayed_MediumEcpm},
    {"SmallBanner_Displayed_LowEcpm", AdmobEvents::SmallBanner_Displayed_LowEcpm},
    {"SmallBanner_NoInventory_HighEcpm", AdmobEvents::SmallBanner_NoInventory_HighEcpm},
    {"SmallBanner_NoInventory_MediumEcpm", AdmobEvents::SmallBanner_NoInventory_MediumEcpm},
    {"SmallBanner_NoInventory_LowEcpm", AdmobEvents::SmallBanner_NoInventory_LowEcpm},
    {"MediumBanner_Load_HighEcpm", AdmobEvents::MediumBanner_Load_HighEcpm},
    {"MediumBanner_Load_MediumEcpm", AdmobEvents::MediumBanner_Load_MediumEcpm},
    {"MediumBanner_Load_LowEcpm", AdmobEvents::MediumBanner_Load_LowEcpm},
    {"MediumBanner_Show_HighEcpm", AdmobEvents::MediumBanner_Show_HighEcpm},
    {"MediumBanner_Show_MediumEcpm", AdmobEvents::MediumBanner_Show_MediumEcpm},
    {"MediumBanner_Show_LowEcpm", AdmobEvents::MediumBanner_Show_LowEcpm},
    {"MediumBanner_Loaded_HighEcpm", AdmobEvents::MediumBanner_Loaded_HighEcpm},
    {"MediumBanner_Loaded_MediumEcpm", AdmobEvents::MediumBanner_Loaded_MediumEcpm},
    {"MediumBanner_Loaded_LowEcpm", AdmobEvents::MediumBanner_Loaded_LowEcpm},
    {"MediumBanner_Displayed_HighEcpm", AdmobEvents::MediumBanner_Displayed_HighEcpm},
    {"MediumBanner_Displayed_MediumEcpm", AdmobEvents::MediumBanner_Displayed_MediumEcpm},
    {"MediumBanner_Displayed_LowEcpm", AdmobEvents::MediumBanner_Displayed_LowEcpm},
    {"MediumBanner_NoInventory_HighEcpm", AdmobEvents::MediumBanner_NoInventory_HighEcpm},
    {"MediumBanner_NoInventory_MediumEcpm", AdmobEvents::MediumBanner_NoInventory_MediumEcpm},
    {"MediumBanner_NoInventory_LowEcpm", AdmobEvents::MediumBanner_NoInventory_LowEcpm},
    {"LoadRewardedVideo_High_Ecpm", AdmobEvents::LoadRewardedVideo_High_Ecpm},
    {"LoadRewardedVideo_Medium_Ecpm", AdmobEvents::LoadRewardedVideo_Medium_Ecpm},
    {"LoadRewardedVideo_Low_Ecpm", AdmobEvents::LoadRewardedVideo_Low_Ecpm},
    {"ShowRewardedVideo_High_Ecpm", AdmobEvents::ShowRewardedVideo_High_Ecpm},
    {"ShowRewardedVideo_Medium_Ecpm", AdmobEvents::ShowRewardedVideo_Medium_Ecpm},
    {"ShowRewardedVideo_Low_Ecpm", AdmobEvents::ShowRewardedVideo_Low_Ecpm},
    {"RewardedVideo_WillDisplay_High_Ecpm", AdmobEvents::RewardedVideo_WillDisplay_High_Ecpm},
    {"RewardedVideo_WillDisplay_Medium_Ecpm", AdmobEvents::RewardedVideo_WillDisplay_Medium_Ecpm},
    {"RewardedVideo_WillDisplay_Low_Ecpm", AdmobEvents::RewardedVideo_WillDisplay_Low_Ecpm},
    {"RewardedVideo_Displayed_High_Ecpm", AdmobEvents::RewardedVideo_Displayed_High_Ecpm},
    {"RewardedVideo_Displayed_Medium_Ecpm", AdmobEvents::RewardedVideo_Displayed_Medium_Ecpm},
    {"RewardedVideo_Displayed_Low_Ecpm", AdmobEvents::RewardedVideo_Displayed_Low_Ecpm},
    {"RewardedVideo_NoInventory_High_Ecpm", AdmobEvents::RewardedVideo_NoInventory_High_Ecpm},
    {"RewardedVideo_NoInventory_Medium_Ecpm", AdmobEvents::RewardedVideo_NoInventory_Medium_Ecpm},
    {"RewardedVideo_NoInventory_Low_Ecpm", AdmobEvents::RewardedVideo_NoInventory_Low_Ecpm},
    {"RewardedVideo_Closed_High_Ecpm", AdmobEvents::RewardedVideo_Closed_High_Ecpm},
    {"RewardedVideo_Closed_Medium_Ecpm", AdmobEvents::RewardedVideo_Closed_Medium_Ecpm},
    {"RewardedVideo_Closed_Low_Ecpm", AdmobEvents::RewardedVideo_Closed_Low_Ecpm},
    {"RewardedVideo_Loaded_High_Ecpm", AdmobEvents::RewardedVideo_Loaded_High_Ecpm},
    {"RewardedVideo_Loaded_Medium_Ecpm", AdmobEvents::RewardedVideo_Loaded_Medium_Ecpm},
    {"RewardedVideo_Loaded_Low_Ecpm", AdmobEvents::RewardedVideo_Loaded_Low_Ecpm},
    {"RewardedAdReward_H_ECPM", AdmobEvents::RewardedAdReward_H_ECPM},
    {"RewardedAdReward_M_ECPM", AdmobEvents::RewardedAdReward_M_ECPM},
    {"RewardedAdReward_L_ECPM", AdmobEvents::RewardedAdReward_L_ECPM},
    {"LoadRewardedInterstitialAd_H_ECPM", AdmobEvents::LoadRewardedInterstitialAd_H_ECPM},
    {"LoadRewardedInterstitialAd_M_ECPM", AdmobEvents::LoadRewardedInterstitialAd_M_ECPM},
    {"LoadRewardedInterstitialAd_L_ECPM", AdmobEvents::LoadRewardedInterstitialAd_L_ECPM},
    {"ShowRewardedInterstitialAd_H_ECPM", AdmobEvents::ShowRewardedInterstitialAd_H_ECPM},
    {"ShowRewardedInterstitialAd_M_ECPM", AdmobEvents::ShowRewardedInterstitialAd_M_ECPM},
    {"ShowRewardedInterstitialAd_L_ECPM", AdmobEvents::ShowRewardedInterstitialAd_L_ECPM},
    {"RewardedInterstitialNoInventory_H_ECPM", AdmobEvents::RewardedInterstitialNoInventory_H_ECPM},
    {"RewardedInterstitialNoInventory_M_ECPM", AdmobEvents::RewardedInterstitialNoInventory_M_ECPM},
    {"RewardedInterstitialNoInventory_L_ECPM", AdmobEvents::RewardedInterstitialNoInventory_L_ECPM},
    {"RewardedInterstitialAdDisplayed_H_ECPM", AdmobEvents::RewardedInterstitialAdDisplayed_H_ECPM},
    {"RewardedInterstitialAdClosed_H_ECPM", AdmobEvents::RewardedInterstitialAdClosed_H_ECPM},
    {"RewardedInterstitialAdReward_H_ECPM", AdmobEvents::RewardedInterstitialAdReward_H_ECPM},
    {"RewardedInterstitialAdDisplayed_M_ECPM", AdmobEvents::RewardedInterstitialAdDisplayed_M_ECPM},
    {"RewardedInterstitialAdClosed_M_ECPM", AdmobEvents::RewardedInterstitialAdClosed_M_ECPM},
    {"RewardedInterstitialAdReward_M_ECPM", AdmobEvents::RewardedInterstitialAdReward_M_ECPM},
    {"RewardedInterstitialAdDisplayed_L_ECPM", AdmobEvents::RewardedInterstitialAdDisplayed_L_ECPM},
    {"RewardedInterstitialAdClosed_L_ECPM", AdmobEvents::RewardedInterstitialAdClosed_L_ECPM},
    {"RewardedInterstitialAdReward_L_ECPM", AdmobEvents::RewardedInterstitialAdReward_L_ECPM},
}};

}  // namespace

// Gives the analytics name of an event, or nullopt when there is none to send. Two cases end in
// nullopt: a number outside the table, and a reward event, whose entry is null on purpose. The
// result does not say which of the two it was. For example, LoadInterstitial_High_Ecpm is 2 and
// gives "Admob_iAd_LoadRequest_H_Ecpm", while RewardedAdReward_H_ECPM is 74 and gives nullopt.
// Callers therefore have to test the optional before using it. The function reads only constants,
// so calls from several threads do not disturb each other.
std::optional<std::string_view> AdmobEventName(AdmobEvents event) {
  // An enum variable can hold a number that no enumerator has, for instance after a cast from an
  // integer, so the number is taken out and checked before it is used as an index. The type is
  // signed so that a negative number stays negative: -1 is still -1 here and fails the lower test
  // that follows.
  const auto value = static_cast<std::int32_t>(event);
  // The valid range runs from 0 up to but not including kAdmobEventCount, which is also the size
  // of the table. The last listed entry, 94, passes; a number equal to the count is refused
  // because it would point one past the end. The test has to come before the lookup, since
  // operator[] of std::array does not check its index and a read outside the array is undefined.
  if (value < 0 || value >= kAdmobEventCount) return std::nullopt;
  // After the range test the number cannot be negative, so the conversion to an unsigned index
  // keeps its value; converted earlier, -1 would have become a huge index. The lookup goes purely
  // by position: MediumBanner_Loaded_HighEcpm is 44 and picks the entry marked 44,
  // "Admob_MB_Loaded_H_Ecpm". An entry inserted or dropped in the middle of kEventNames would
  // shift the names of all later events without a compile error, so the numbers beside the entries
  // must keep matching the enum.
  const char* name = kEventNames[static_cast<std::size_t>(value)];
  // Six entries are null: 74 to 76 for the rewarded video's rewards, and 88, 91 and 94 for those
  // of the rewarded interstitial. They have to be caught here, because building a string_view from
  // a null pointer is undefined. Entries missing from the end of the table would be null as well,
  // since std::array fills what its initializer leaves out, and such events would count as
  // unnamed.
  if (name == nullptr) return std::nullopt;
  // The view finds its length by scanning to the terminating zero and copies no characters. It
  // points into a string literal, which lives as long as the program, so the caller may keep the
  // view for as long as it likes. As the view covers the whole literal, its data is also followed
  // by a zero.
  return std::string_view(name);
}

// Returns the table by reference, without a copy; it has static storage, so the reference stays
// valid for the whole run, and const keeps callers from changing it. The list holds 95 rows,
// including the six reward events for which AdmobEventName gives nullopt, so 89 of them have an
// analytics name. Use this function for the enum's own identifiers and AdmobEventName for the
// names in analytics: row 2 reads "LoadInterstitial_High_Ecpm" here and
// "Admob_iAd_LoadRequest_H_Ecpm" there.
const std::array<AdmobEventMember, kAdmobEventCount>& AdmobEventMembers() { return kMembers; }
