#include "scenes/loading/SplashScene.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "loading/loadingBarManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Icon.h"
#include "promo/GetSplashLink.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/loading/AdsLoadingOverlay.h"
#include "scenes/loading/LoadingWidgets.h"
#include "state/UseOfPrefListner.h"

namespace scenes {

void BuildSplashScene() {
  engine::GameObject* canvas = AddLoadingCanvas("Canvas", palette::kPanel);
  AddTitle(canvas, "Title", InBannerFreeArea({0, 180}, {1100, 200}), "Crust Courier", 128)->color = palette::kCoin;
  AddIcon(canvas, "Pin", InBannerFreeArea({0, 340}, {120, 120}), engine::IconShape::Pin, palette::kButton);
  auto* bar = engine::GameObject::Create("LoadingBarManager")->AddComponent<loadingBarManager>();
  bar->slider = AddFilledBar(canvas, "LoadingBar");
  bar->ShowLoadingAmount = AddPercentText(canvas, "LoadingText");
  // The app-open component is a persistent object, made before this scene.
  bar->OpenAdManager = AppOpenAdManager::Instance();
  // The promotion feed is fetched at each start-up; the promotion manager
  // itself is one of the kept start-up objects.
  engine::GameObject::Create("GetSplashLink")->AddComponent<GetSplashLink>();
  // The ads manager's overlay is part of the start-up scene's content and is
  // kept with the manager, so a second visit to the splash adds none.
  if (auto* manager = AdmobAdsManager::Instance.get(); manager && !manager->Loading) BuildAdsLoadingOverlay(*manager);
  // Starts the native bridge and is kept for the run; one is enough.
  if (!engine::FindObjectOfType<Holmvik::UseOfPrefListner>())
    engine::GameObject::Create("UseOfPrefListner")->AddComponent<Holmvik::UseOfPrefListner>();
}

}  // namespace scenes
