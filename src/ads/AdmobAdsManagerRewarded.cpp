// The rewarded video (primary high tier, secondary network as fallback) and
// the rewarded interstitial (primary high tier only). Neither is gated by
// the remove-ads purchase.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "ads/Logging.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/Reward.h"
#include "platform/ads/secondary/SecondaryAds.h"
#include "platform/engine/Log.h"

using engine::ads::AdError;
using engine::ads::RewardedInterstitialAd;

// --- Rewarded video ------------------------------------------------------------------

bool AdmobAdsManager::IsRewardedAdReady() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// Requests a video from whichever tier is flagged, the high tier first; with neither flag set it
// requests nothing. Rewarded_FailedToLoad comes back here through RewardVideo_Unity after
// switching the flags, and Rewarded_Closed calls it to fetch the next video.
void AdmobAdsManager::LoadRewardedVideo() {
  if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdsLoadingStatus::Loading || !InternetReachable())
    return;
  if (RewardVideo_High_Ecpm) {
    // Registered before the request so that a failed load can run this method again. By then
    // RewardVideo_High_Ecpm is false and UnityRewarded is true, so the second pass takes the
    // branch below.
    RewardVideo_Unity.Add({SelfRef(), &AdmobAdsManager::LoadRewardedVideo});
    Admob_LogHelper::LogSender(AdmobEvents::LoadRewardedVideo_High_Ecpm);
    // Handlers go on before LoadAd so that no answer can arrive unheard. rewardBasedVideo must
    // exist at this point, because the binding dereferences it.
    BindRewardedEvents_H_Ecpm();
    rewardBasedVideo->LoadAd(engine::ads::AdRequest::Default());
    // Setting this after LoadAd is fine because the handlers only queue their work for the main
    // thread: even an immediate answer is applied later and is not overwritten with Loading.
    rAdStatus = AdsLoadingStatus::Loading;
  } else if (UnityRewarded) {
    // No listener: this request's answer is never reported.
    engine::ads::secondary::SecondaryAds::Load(ADMOB_ID.Unity_RewardedVideo, nullptr);
  }
}

// True means that a show was requested, not that an ad appeared or a reward was earned. The
// delegate is kept in NotifyReward and called later by PayReward, once the tier that was used
// reports success.
bool AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
  if (RewardVideo_High_Ecpm) {
    NotifyReward = std::move(_delegate);
    Admob_LogHelper::LogSender(AdmobEvents::ShowRewardedVideo_High_Ecpm);
    // There is no switch to the secondary network here: while the high tier is flagged, a video
    // that is not ready ends the call. The new delegate has already replaced the old one by then.
    if (!IsRewardedAdReady()) return false;
    MarkFullScreenAdPresent();
    Admob_LogHelper::LogSender(AdmobEvents::RewardedVideo_WillDisplay_High_Ecpm);
    // Set before Show so that the earned report finds it true. Without it PayReward would return
    // at once and the player would get nothing.
    rewardedVideoPending_ = true;
    rewardBasedVideo->Show();
    return true;
  }
  if (UnityRewarded) {
    // The secondary network is not asked first whether it has an ad.
    NotifyReward = std::move(_delegate);
    MarkFullScreenAdPresent();
    secondaryRewardPending_ = true;
    // Passing this as the listener brings the outcome to OnUnityAdsShowComplete, which pays only
    // for COMPLETED, or to OnUnityAdsShowFailure, which clears the pending flag.
    engine::ads::secondary::SecondaryAds::Show(ADMOB_ID.Unity_RewardedVideo, this);
    return true;
  }
  return false;
}

// One more handler set on the same object per request, as for the
// interstitial.
void AdmobAdsManager::BindRewardedEvents_H_Ecpm() {
  auto& ad = *rewardBasedVideo;
  // The handlers capture this reference instead of a raw this. Apart from the paid handler, they
  // leave all state changes to bodies queued with OnMainThread.
  const Self self = SelfRef();
  ad.onAdLoaded += [self] { OnMainThread(self, [](AdmobAdsManager& m) { m.Rewarded_Loaded(); }); };
  ad.onAdFailedToLoad += [self](const AdError& error) {
    // The error is only borrowed for the duration of the handler, so its text is copied into the
    // queued body.
    OnMainThread(self, [text = error.ToString()](AdmobAdsManager& m) { m.Rewarded_FailedToLoad(text); });
  };
  ad.onAdOpening += [self] { OnMainThread(self, [](AdmobAdsManager& m) { m.Rewarded_Opening(); }); };
  ad.onAdFailedToShow +=
      [self](const AdError&) { OnMainThread(self, [](AdmobAdsManager& m) { m.Rewarded_FailedToShow(); }); };
  ad.onUserEarnedReward +=
      [self](const engine::ads::Reward&) { OnMainThread(self, [](AdmobAdsManager& m) { m.Rewarded_EarnedReward(); }); };
  ad.onAdClosed += [self] { OnMainThread(self, [](AdmobAdsManager& m) { m.Rewarded_Closed(); }); };
  ad.onPaidEvent += PaidHandler(ADMOB_ID.RewardedVideo, gameObject()->name());
}

void AdmobAdsManager::Rewarded_Loaded() {
  // Once the slot has moved to the secondary network, late reports from the high tier are ignored;
  // otherwise this one would set UnityRewarded back to false.
  if (!RewardVideo_High_Ecpm) return;
  RewardVideo_Unity.Remove({SelfRef(), &AdmobAdsManager::LoadRewardedVideo});
  rAdStatus = AdsLoadingStatus::Loaded;
  UnityRewarded = false;
  Admob_LogHelper::LogSender(AdmobEvents::RewardedVideo_Loaded_High_Ecpm);
}

// Moves the slot to the secondary network and repeats the request there. If two handler sets are
// bound, one failure queues this twice: the first run clears RewardVideo_High_Ecpm, and the second
// stops at the check, so the list is run once.
void AdmobAdsManager::Rewarded_FailedToLoad(const std::string& errorText) {
  if (!RewardVideo_High_Ecpm) return;
  // Must change before Run: with the status still at Loading, LoadRewardedVideo would return at
  // its first check and the secondary network would not be asked.
  rAdStatus = AdsLoadingStatus::NoInventory;
  Logging::Log("GR >> Admob:rad:NoInventory_H_Ecpm :: " + errorText);
  Admob_LogHelper::LogSender(AdmobEvents::RewardedVideo_NoInventory_High_Ecpm);
  RewardVideo_High_Ecpm = false;
  UnityRewarded = true;
  // Comes last because LoadRewardedVideo reads both tier flags to choose its branch.
  RewardVideo_Unity.Run();
}

void AdmobAdsManager::Rewarded_FailedToShow() {
  if (!RewardVideo_High_Ecpm) return;
  rAdStatus = AdsLoadingStatus::NotLoaded;
  // A show that failed must not leave a claim behind that a later earned report could cash in.
  rewardedVideoPending_ = false;
}

void AdmobAdsManager::Rewarded_Opening() {
  if (!RewardVideo_High_Ecpm) return;
  RewardVideo_Unity.Remove({SelfRef(), &AdmobAdsManager::LoadRewardedVideo});
  rAdStatus = AdsLoadingStatus::NotLoaded;
  Admob_LogHelper::LogSender(AdmobEvents::RewardedVideo_Displayed_High_Ecpm);
}

void AdmobAdsManager::Rewarded_EarnedReward() {
  if (!RewardVideo_High_Ecpm) return;
  Logging::Log("GR >> give reward to user after watching rAd_H_Ecpm");
  // The flag is passed by reference and PayReward clears it, so a repeated earned report for the
  // same show pays nothing. The report has to be handled before Rewarded_Closed, which clears the
  // flag too.
  PayReward(rewardedVideoPending_);
  Admob_LogHelper::LogSender(AdmobEvents::RewardedAdReward_H_ECPM);
  RewardVideo_Unity.Remove({SelfRef(), &AdmobAdsManager::LoadRewardedVideo});
}

void AdmobAdsManager::Rewarded_Closed() {
  if (!RewardVideo_High_Ecpm) return;
  rewardedVideoPending_ = false;  // closed early: this show has earned nothing
  RewardVideo_Unity.Remove({SelfRef(), &AdmobAdsManager::LoadRewardedVideo});
  rAdStatus = AdsLoadingStatus::NotLoaded;
  Logging::Log("GR >> Admob:rad:Closed_H_Ecpm");
  Admob_LogHelper::LogSender(AdmobEvents::RewardedVideo_Closed_High_Ecpm);
  // The shown object is let go, not destroyed: what it still reports is
  // handled like before.
  rewardBasedVideo = std::make_unique<engine::ads::RewardedAd>(ADMOB_ID.RewardedVideo);
  // Runs after the object has been replaced and the status reset, since LoadRewardedVideo checks
  // both before it sends a request.
  LoadRewardedVideo();
}

// --- Rewarded interstitial -------------------------------------------------------------

bool AdmobAdsManager::IsRewardedInterstitialAdReady() {
  return rewardedInterstitialAd != nullptr && rewardedInterstitialHighECPMLoaded;
}

// Unlike the video, the ad object does not exist until the load callback delivers it. There is no
// second tier, so after a failure the slot waits for the next call.
void AdmobAdsManager::LoadRewardedInterstitial() {
  if (!isAdmobInitialized || IsRewardedInterstitialAdReady() || riAdStatus == AdsLoadingStatus::Loading ||
      !InternetReachable())
    return;
  Admob_LogHelper::LogSender(AdmobEvents::LoadRewardedInterstitialAd_H_ECPM);
  const Self self = SelfRef();
  RewardedInterstitialAd::Load(ADMOB_ID.RewardedInt, engine::ads::AdRequest::Default(),
                               [self](std::shared_ptr<RewardedInterstitialAd> ad, const std::optional<AdError>& error) {
                                 adLoadCallbackHighECPM(self, std::move(ad), error);
                               });
  riAdStatus = AdsLoadingStatus::Loading;
}

// Runs on the SDK's thread. Storing the ad is queued like every other body:
// the main thread reads it at any time.
void AdmobAdsManager::adLoadCallbackHighECPM(const Self& self, std::shared_ptr<RewardedInterstitialAd> ad,
                                             const std::optional<AdError>& error) {
  if (error) {
    engine::Debug::Log("Failed to load the ad. (reason: " + error->GetMessage() + ")");
    OnMainThread(self, [text = error->ToString()](AdmobAdsManager& m) { m.RewardedInterstitial_FailedToLoad(text); });
    return;
  }
  // The queued body holds its own shared pointer, which keeps the ad alive until the main thread
  // stores it.
  OnMainThread(self, [ad = std::move(ad)](AdmobAdsManager& m) { m.RewardedInterstitial_Loaded(ad); });
}

void AdmobAdsManager::RewardedInterstitial_FailedToLoad(const std::string& errorText) {
  riAdStatus = AdsLoadingStatus::NoInventory;
  Logging::Log("GR >> Admob:riad:NoInventory_H_Ecpm :: " + errorText);
  Admob_LogHelper::LogSender(AdmobEvents::RewardedInterstitialNoInventory_H_ECPM);
}

void AdmobAdsManager::RewardedInterstitial_Loaded(std::shared_ptr<RewardedInterstitialAd> ad) {
  if (!ad) return;
  rewardedInterstitialAd = std::move(ad);
  // Handlers are bound before the loaded flag is raised, so an ad that ShowRewardedInterstitialAd
  // accepts can already report its dismissal, on which the reward depends.
  BindRewardedInterstitialEvents(*rewardedInterstitialAd);
  rewardedInterstitialHighECPMLoaded = true;
}

void AdmobAdsManager::BindRewardedInterstitialEvents(RewardedInterstitialAd& ad) {
  const Self self = SelfRef();
  ad.onAdFailedToPresentFullScreenContent += [self](const AdError&) {
    OnMainThread(self, [](AdmobAdsManager& m) { m.RewardedInterstitial_FailedToPresent(); });
  };
  ad.onAdDidPresentFullScreenContent += [self] {
    // This line is logged directly in the handler, while the status change waits for the main
    // thread, so the two can be apart in time.
    Logging::Log("Rewarded interstitial ad has presented.");
    OnMainThread(self, [](AdmobAdsManager& m) { m.RewardedInterstitial_Presented(); });
  };
  ad.onAdDidDismissFullScreenContent += [self] {
    Logging::Log("Rewarded interstitial ad has dismissed presentation.");
    OnMainThread(self, [](AdmobAdsManager& m) { m.RewardedInterstitial_Dismissed(); });
  };
  ad.onPaidEvent += PaidHandler(ADMOB_ID.RewardedInt, gameObject()->name());
}

bool AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
  NotifyReward = std::move(_delegate);
  Admob_LogHelper::LogSender(AdmobEvents::ShowRewardedInterstitialAd_H_ECPM);
  if (!IsRewardedInterstitialAdReady()) return false;
  MarkFullScreenAdPresent();
  // Marks this show as unpaid until RewardedInterstitial_Dismissed settles it; a refused call
  // returns earlier and leaves the flag untouched.
  rewardedInterstitialPending_ = true;
  // The reward is granted on dismissal, so the earned report is not used.
  auto userEarnedRewardCallback = [](const engine::ads::Reward&) {};
  rewardedInterstitialAd->Show(userEarnedRewardCallback);
  return true;
}

void AdmobAdsManager::RewardedInterstitial_FailedToPresent() {
  // The ad stays, so it can be offered again.
  riAdStatus = AdsLoadingStatus::NotLoaded;
  Logging::Log("GR >> Admob:riad:FailedToShow:HCPM");
  // Only the claim is dropped. The pointer and the loaded flag stay, so
  // IsRewardedInterstitialAdReady remains true and a new load request would return early.
  rewardedInterstitialPending_ = false;
}

void AdmobAdsManager::RewardedInterstitial_Presented() {
  riAdStatus = AdsLoadingStatus::NotLoaded;
  Admob_LogHelper::LogSender(AdmobEvents::RewardedInterstitialAdDisplayed_H_ECPM);
}

// Dismissal pays, whether or not the network reported the reward earned.
void AdmobAdsManager::RewardedInterstitial_Dismissed() {
  // Cleared first because the old pointer stays in place until the next ad arrives. With the flag
  // still true, the load at the end would take the shown ad for a ready one.
  rewardedInterstitialHighECPMLoaded = false;
  riAdStatus = AdsLoadingStatus::NotLoaded;
  Admob_LogHelper::LogSender(AdmobEvents::RewardedInterstitialAdClosed_H_ECPM);
  PayReward(rewardedInterstitialPending_);
  LoadRewardedInterstitial();
}

// --- Rewards -----------------------------------------------------------------------------

void AdmobAdsManager::PayReward(bool& pending) {
  // The argument is the pending flag of one kind of show, and it works as a single-use ticket: the
  // first call finds true and pays, a second finds false and returns.
  if (!pending) return;
  // Cleared before the callback runs. If the callback starts another show, that show sets the flag
  // to true again, and clearing it afterwards would lose the second reward.
  pending = false;
  // A copy: the callback may start the next show, which replaces NotifyReward.
  const RewardUserDelegate reward = NotifyReward;
  // With an empty delegate nothing is called, but the claim is still used up.
  if (reward) reward();
}
