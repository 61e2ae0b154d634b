// The in-menu loading panel (adsCaller) shown before free rides and
// missions: its bar hands over to the gameplay scene when full, and its
// interstitial trigger shows an ad on the way.
#include "ads/AdmobAdsManager.h"
#include "ads/LoadingAds.h"
#include "loading/bars/LoadingProgress.h"
#include "platform/ui/Canvas.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/loading/LoadingWidgets.h"
#include "scenes/menu/LevelSelectionParts.h"

namespace scenes {

namespace {

// Above the menu's other screens.
constexpr int kLoadingPanelOrder = 50;
const engine::Color kBackdrop = palette::WithAlpha(palette::kPanelEdge, 0.94f);

}  // namespace

engine::GameObject* BuildLoadingPanel(engine::GameObject* screen) {
  engine::GameObject* panel = AddImage(screen, "LoadingPanel", Stretch(), kBackdrop)->gameObject();
  panel->SetActive(false);
  panel->AddComponent<engine::Canvas>()->sortingOrder = kLoadingPanelOrder;
  AddLabel(panel, "Title", InBannerFreeArea({0, 60}, {1000, 100}), "Loading...", 64);
  auto* bar = panel->AddComponent<LoadingProgress>();
  bar->slider = AddFilledBar(panel, "LoadingBar");
  bar->ShowLoadingAmount = AddPercentText(panel, "LoadingText");
  auto* ads = panel->AddComponent<LoadingAds>();
  ads->handler = AdmobAdsManager::Instance.get();
  ads->progress = bar;
  return panel;
}

}  // namespace scenes
