/*
 * Requests made through static calls are passed on to the ads manager held by the current front,
 * after a shared lookup that logs and gives up when either is absent. Rewards travel the other
 * way: the rewarded show takes a callback, the callback raises a flag, and a later Update turns
 * that flag into an event. Awake has to run first, because it publishes the instance the lookup
 * depends on.
 */
#include "ads/ADsShower.h"

#include <string>

#include "ads/AdmobAdsManager.h"
#include "platform/ads/AdPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

engine::Ref<ADsShower> ADsShower::instance;
bool ADsShower::initialize = false;
engine::UiEvent<> ADsShower::rewardArrived;

void ADsShower::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  instance = this;
  initialize = true;
}

void ADsShower::Update() {
  if (!AdWatched) return;
  // Cleared before the event is raised, so a reward reported while the listeners run keeps its
  // flag for the next Update.
  AdWatched = false;
  rewardArrived.Invoke();
}

AdmobAdsManager* ADsShower::Manager(std::string_view operation) {
  // The order matters: the second test reads through the instance the first one has checked.
  const char* missing = !instance               ? "no ad front exists"
                        : !instance->AdsHandler ? "the ad front has no ads manager"
                                                : nullptr;
  if (!missing) return instance->AdsHandler.get();
  engine::Debug::LogWarning("ADsShower." + std::string(operation) + " ignored: " + missing);
  return nullptr;
}

void ADsShower::ShowInterstital(bool UseLoading, bool useDelay) {
  AdmobAdsManager* manager = Manager("ShowInterstital");
  if (!manager) return;
  engine::Debug::Log("Showwwwwwwwwwwww");
  // LoadAd looks the manager up again when it is called, so it holds no pointer to this one.
  manager->ShowInt(&ADsShower::LoadAd, UseLoading, useDelay);
}

void ADsShower::LoadAd() {
  if (AdmobAdsManager* manager = Manager("LoadAd")) manager->LoadInterstitialAd();
}

void ADsShower::CheckInterstitalIsLoaded() {
  AdmobAdsManager* manager = Manager("CheckInterstitalIsLoaded");
  if (manager && !manager->IsInterstitialAdReady()) manager->LoadInterstitialAd();
}

void ADsShower::ShowBanner() {
  AdmobAdsManager* manager = Manager("ShowBanner");
  if (!manager) return;
  manager->Show_Left_SmallBanner();
  manager->Show_Right_SmallBanner();
}

void ADsShower::hideSmallBanners() {
  AdmobAdsManager* manager = Manager("hideSmallBanners");
  if (!manager) return;
  manager->Hide_Left_SmallBannerEvent();
  manager->Hide_Right_SmallBannerEvent();
}

void ADsShower::ShowRectBanner() {
  if (AdmobAdsManager* manager = Manager("ShowRectBanner"))
    manager->ShowMediumBanner(engine::ads::AdPosition::BottomLeft);
}

void ADsShower::HideRectBanner() {
  if (AdmobAdsManager* manager = Manager("HideRectBanner")) manager->HideMediumBannerEvent();
}

bool ADsShower::ShowRewarded() {
  AdmobAdsManager* manager = Manager("ShowRewarded");
  return manager && manager->ShowRewardedAdsBoth(&ADsShower::AdWatch);
}

void ADsShower::AdWatch() {
  // The facade may be gone by the time a network pays; the reward then has nowhere to go.
  if (!instance) {
    engine::Debug::LogWarning("ADsShower.AdWatch ignored: no ad front exists");
    return;
  }
  instance->AdWatched = true;
  engine::Debug::Log("RewardEarned");
}

// Bypasses AdWatched, so listeners run inside this call.
void ADsShower::RewardGiven() { rewardArrived.Invoke(); }

void ADsShower::LevelStartAds() {
  ShowBanner();
  CheckInterstitalIsLoaded();
}

ADsShower* ADsShower::CreatePersistent(AdmobAdsManager* manager) {
  auto* shower = engine::GameObject::Create("ADsShower")->AddComponent<ADsShower>();
  // Set after AddComponent, so Awake must not count on AdsHandler.
  shower->AdsHandler = manager;
  return shower;
}

void ADsShower::ResetStatics() {
  instance = nullptr;
  initialize = false;
  rewardArrived.RemoveAllListeners();
}
