#include "loading/loadingBarManager.h"

#include "ads/AppOpenAdManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"

void loadingBarManager::Start() {
  engine::Time::SetTimeScale(1);
  ResetBar();
  Invoke(
      "CheckForAppopen", [this] { CheckForAppopen(); }, kCheckSeconds);
  multiplaxer = kStartRate;
}

void loadingBarManager::Update() {
  if (menuRequested_ || !AdvanceBar()) return;
  // One request: the load takes effect next frame and ends this scene with
  // its checks; should the menu be missing, the splash stays without asking again.
  menuRequested_ = true;
  CancelInvoke("CheckForAppopen");
  engine::Scenes::LoadScene(kMainMenuScene);
}

void loadingBarManager::CheckForAppopen() {
  if (AppOpenAdReady()) {
    OpenAdManager->ShowAppOpenAd();
    multiplaxer = kAdShownRate;
    engine::Debug::Log("AdopenAvailabe");
    return;
  }
  multiplaxer = kWaitingRate;
  engine::Debug::Log("AdopenNotAvilabeonFirstattempt");
  RequestAppOpenAd();
  Invoke(
      "CheckForAppopen", [this] { CheckForAppopen(); }, kCheckSeconds);
}

bool loadingBarManager::AppOpenAdReady() const {
  const AppOpenAdManager* manager = OpenAdManager.get();
  return manager && manager->IsAdAvailable();
}

void loadingBarManager::RequestAppOpenAd() {
  if (auto* manager = OpenAdManager.get())
    manager->LoadAd();
  else
    engine::Debug::LogWarning("loadingBarManager: no app-open ad manager to ask for an ad");
}
