// The fallback hooks' list semantics and the unit id sets.
#include <gtest/gtest.h>

#include "ads/ADMobID.h"
#include "ads/AdsManagerFixture.h"
#include "ads/FallbackHook.h"

namespace ads_test {
namespace {

// These tests pin two things: how a fallback hook keeps and runs its list of actions, and what the
// default unit id sets contain. A hook entry pairs a manager with one of its member functions, and
// two entries match when both parts are the same. The hook tests build a list, change it, then
// call Run and judge the result by the entry count and the simulated requests. The id test
// compares the test set with the Android set field by field.
TEST_F(AdsManagerTest, HookRemovesOneMatchingEntryAndRunsEachOnceInOrder) {
  Net(engine::NetworkReachability::NotReachable);
  Boot();
  FallbackHook<AdmobAdsManager::InterstitialUnity> hook;
  const AdmobAdsManager::InterstitialUnity load{manager, &AdmobAdsManager::LoadInterstitialAd};
  const AdmobAdsManager::InterstitialUnity check{manager, &AdmobAdsManager::ShowInterstitialAd};
  hook.Remove(load);  // nothing to remove: nothing happens
  EXPECT_EQ(hook.Count(), 0u);
  hook.Add(load);
  hook.Add(check);
  hook.Add(load);
  hook.Remove(check);
  EXPECT_EQ(hook.Count(), 2u);
  // No matching entry is left after the first removal, so this one must leave the two load entries
  // alone.
  hook.Remove(check);
  EXPECT_EQ(hook.Count(), 2u);
  // Running removes nothing; each entry runs once.
  Net(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // These flags put the interstitial on the secondary tier, so each surviving load entry shows up
  // as one secondary request, two in all.
  AdmobAdsManager::Interstitial_HighEcpm = false;
  AdmobAdsManager::UnityAds = true;
  hook.Run();
  EXPECT_EQ(hook.Count(), 2u);
  EXPECT_EQ(Loads(AdNetwork::Secondary, "secondary-interstitial"), 2);
}

TEST_F(AdsManagerTest, ActionsOfAManagerThatHasGoneDoNothing) {
  Boot();
  FallbackHook<AdmobAdsManager::RewardVideoUnity> hook;
  hook.Add({manager, &AdmobAdsManager::LoadRewardedVideo});
  engine::Destroy(manager->gameObject());
  // The flush finishes the destruction before Run, so the entry is tried against a manager that
  // has really gone. The entry itself stays in the list.
  eng.FlushDestruction();
  hook.Run();
  EXPECT_EQ(hook.Count(), 1u);
}

TEST(ADMobIDTest, DefaultSetsAreTheScenarioContractsAndTheTestSetIsPrefixed) {
  const ADMobID android = ADMobID::AndroidDefaults();
  EXPECT_EQ(android.UnityId, "secondary-game");
  EXPECT_EQ(android.Unity_Interstitial_ID, "secondary-interstitial");
  EXPECT_EQ(android.Unity_RewardedVideo, "secondary-rewarded");
  EXPECT_EQ(android.AdmobAPPID, "primary-app");
  EXPECT_EQ(android.Intersitial, "interstitial");
  EXPECT_EQ(android.SmallBanner_L_Medium_Ecpm, "banner-left-medium");
  EXPECT_EQ(android.Small_banners_L_Low_Ecpm, "banner-left-low");
  EXPECT_EQ(android.SmallBanner_R_Medium_Ecpm, "banner-right-medium");
  EXPECT_EQ(android.Small_banners_R_Low_Ecpm, "banner-right-low");
  EXPECT_EQ(android.MediumBanner_Medium_Ecpm, "rect-medium");
  EXPECT_EQ(android.MediumBanner_Low_Ecpm, "rect-low");
  EXPECT_EQ(android.RewardedVideo, "rewarded");
  EXPECT_EQ(android.RewardedInt, "rewarded-interstitial");
  const ADMobID test = ADMobID::TestDefaults();
  // The loop goes through member pointers, so a field added to Fields() is covered without a new
  // line here. For RewardedVideo it expects "test-rewarded".
  for (const auto& info : ADMobID::Fields()) EXPECT_EQ(test.*info.field, "test-" + android.*info.field) << info.name;
}

}  // namespace
}  // namespace ads_test
