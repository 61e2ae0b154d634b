#include "scenes/SceneCatalog.h"

#include "ads/ADsShower.h"
#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "analytics/AnalyticsStartup.h"
#include "audio/SoundManager.h"
#include "frontend/Data.h"
#include "frontend/InAppPurchases.h"
#include "frontend/RewardController.h"
#include "platform/billing/BillingSimulation.h"
#include "platform/engine/SceneManager.h"
#include "promo/cpManager.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/loading/LoadingScenes.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/water/WaterScene.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& scenes) {
  // The game's scenes join this list as their content is built.
  RegisterGamePlayScene(scenes);
  RegisterLoadingScenes(scenes);
  RegisterMainMenuScene(scenes);
  RegisterWaterScene(scenes);
}

void CreatePersistentObjects() {
  // The persistent managers join this list with their capabilities.
  TovikTools::SoundManager::SoundManager::instance();
  analytics::CreatePersistentAnalyticsObjects();
  AdmobAdsManager::CreatePersistent();
  ADsShower::CreatePersistent(AdmobAdsManager::Instance.get());
  ADsShower::rewardArrived.AddListener([] { RewardController::getRewardNow(); });
  AppOpenAdManager::CreatePersistent();
  Data::CreatePersistent();
  cpManager::CreatePersistent();
  // The simulated store sells what a real store's console would list.
  for (auto& product : InAppPurchases::Catalogue()) engine::billing::BillingSimulation::Instance().AddProduct(product);
}

}  // namespace scenes
