#include "scenes/loading/AdsLoadingOverlay.h"

#include "ads/Handler.h"
#include "ads/LoadingAds.h"
#include "loading/bars/LoadingProgress.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/loading/LoadingWidgets.h"

namespace scenes {

namespace {

// Above every scene's screens: the overlay covers whatever is showing.
constexpr int kOverlayOrder = 100;

}  // namespace

engine::GameObject* BuildAdsLoadingOverlay(Handler& manager) {
  // A kept root of its own rather than a child of the manager: built during a
  // scene build, a child of an object that is already awake would never wake.
  engine::GameObject* overlay = engine::CreateUiObject(kAdsLoadingOverlay);
  engine::DontDestroyOnLoad(overlay);
  // Hidden before anything wakes, so its bar starts only when it is shown.
  overlay->SetActive(false);
  overlay->AddComponent<engine::Canvas>()->sortingOrder = kOverlayOrder;
  AddImage(overlay, "Backdrop", Stretch(), palette::WithAlpha(palette::kPanelEdge, 0.9f));
  AddLabel(overlay, "Title", InBannerFreeArea({0, 0}, {1000, 100}), "Loading...", 64);
  auto* bar = overlay->AddComponent<LoadingProgress>();
  bar->slider = AddFilledBar(overlay, "LoadingBar");
  bar->ShowLoadingAmount = AddPercentText(overlay, "LoadingText");
  auto* ads = overlay->AddComponent<LoadingAds>();
  ads->handler = &manager;
  ads->progress = bar;
  manager.Loading = overlay;
  return overlay;
}

}  // namespace scenes
