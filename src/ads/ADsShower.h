// The ad front: the one place scenes ask for ads. It lives on a kept object
// next to the ads manager and forwards each request to it; a rewarded ad's
// reward is handed to the reward controller on the frame after the manager
// reports it, from Update, so it always arrives on the main thread.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiEvent.h"

class AdmobAdsManager;

class ADsShower : public engine::Component {
 public:
  // The latest facade created; none once it is destroyed.
  static engine::Ref<ADsShower> instance;
  // True once a facade has been created; callers that may run before that test it.
  static bool initialize;

  engine::Ref<AdmobAdsManager> AdsHandler;  // the manager to forward to
  bool AdWatched = false;                   // set by the reward callback, consumed next frame
  // Raised when a watched rewarded ad's reward reaches the game (the frame
  // after it was earned, or at once through RewardGiven). The start-up wires
  // the rewarded-video buttons' getRewardNow to it; a reset empties it.
  static engine::UiEvent<> rewardArrived;

  void Awake() override;
  void Update() override;

  // --- Requests ----------------------------------------------------------------
  // Without a facade or its manager every request below logs a warning and
  // does nothing (ShowRewarded answers false).
  static void ShowInterstital(bool UseLoading, bool useDelay);
  static void LoadAd();
  static void CheckInterstitalIsLoaded();
  static void ShowBanner();
  static void hideSmallBanners();
  static void ShowRectBanner();
  static void HideRectBanner();
  static bool ShowRewarded();
  // The reward callback handed to the rewarded show.
  static void AdWatch();
  static void RewardGiven();

  // What every level start asks for: both small banners and a loaded interstitial.
  static void LevelStartAds();

  // A kept "ADsShower" object forwarding to `manager`; it also becomes the
  // level start's ad hook.
  static ADsShower* CreatePersistent(AdmobAdsManager* manager);
  static void ResetStatics();

 private:
  // The manager to forward to, or nullptr after logging why there is none.
  static AdmobAdsManager* Manager(std::string_view operation);
};
