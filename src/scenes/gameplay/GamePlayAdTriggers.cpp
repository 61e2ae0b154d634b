/*
 * Attaches ad components to a HUD that must already be built. The pause, complete and failed
 * screens each get their own caller. The free-ride timer instead heads a chain: it holds the
 * loading panel, whose CustomAdCaller holds the hidden MaxAdsCaller object. The chain is built
 * from its far end, because each link needs the next one's object.
 */
#include "scenes/gameplay/GamePlayAdTriggers.h"

#include "ads/AdsCaller.h"
#include "ads/CustomAdCaller.h"
#include "ads/DelayAdTimer.h"
#include "platform/ui/Text.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

using engine::GameObject;

// The first free-ride ad comes after two minutes of riding.
constexpr float kFirstFreeRideAdSeconds = 120;

// A missing screen is skipped. The delay follows the interstitial flag, so the pause screen's
// banner is set up without one.
void AddCaller(GameObject* screen, bool interstitial, bool mediumBanner) {
  if (!screen) return;
  auto* caller = screen->AddComponent<AdsCaller>();
  caller->UseIntersitial = interstitial;
  caller->UseBigBanner = mediumBanner;
  // The result stays readable for a moment before a ready ad covers it.
  caller->UseDelay = interstitial;
}

GameObject* BuildMaxAdsCaller(GameObject* canvas) {
  GameObject* trigger = AddPanel(canvas, "MaxAdsCaller", UiBox{{0, 0}, {0, 0}, {1, 1}});
  // Switched off before the AdsCaller is added, so the component is not attached to an active
  // object.
  trigger->SetActive(false);
  trigger->AddComponent<AdsCaller>()->UseIntersitial = true;
  return trigger;
}

GameObject* BuildAdLoadingPanel(GameObject* canvas, GameObject* maxAdsCaller) {
  GameObject* panel = AddScreen(canvas, "AdLoadingPanel");
  AddLabel(panel, "Text", InBannerFreeArea({0, 0}, {900, 120}), "Loading Ad...", 64);
  panel->AddComponent<CustomAdCaller>()->MaxAdsCaller = maxAdsCaller;
  return panel;
}

// Empty until a free ride starts counting.
void BuildFreeRideTimer(GameObject* canvas, GameObject* adLoadingPanel) {
  engine::Text* text = AddLabel(canvas, "FreeRideAdTimer", UiBox{{0.5f, 1}, {0, -kBelowTopBanners}, {260, 80}}, "", 48);
  // The timer shares the label's object, so switching that object off takes both the countdown and
  // its text away.
  auto* timer = text->gameObject()->AddComponent<DelayAdTimer>();
  timer->AdText = text;
  timer->AdloadingP = adLoadingPanel;
  timer->timeVal = kFirstFreeRideAdSeconds;
}

}  // namespace

void AddGamePlayAdTriggers(const HudObjects& hud) {
  AddCaller(hud.pauseScreen, false, true);
  AddCaller(hud.levelcompleteScreen, true, false);
  AddCaller(hud.levelfailScreen, true, false);
  GameObject* maxAdsCaller = BuildMaxAdsCaller(hud.canvas);
  // The inner call runs first, so the loading panel exists before the timer takes it, and it joins
  // the canvas ahead of the timer's label.
  BuildFreeRideTimer(hud.canvas, BuildAdLoadingPanel(hud.canvas, maxAdsCaller));
}

}  // namespace scenes
