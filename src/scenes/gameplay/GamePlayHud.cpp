#include "scenes/gameplay/GamePlayHud.h"

#include "gameplay/GamePlayScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icon.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ArtPalette.h"
#include "scenes/gameplay/HudDrivingControls.h"
#include "scenes/gameplay/HudPanels.h"
#include "scenes/gameplay/HudScreens.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

HudObjects BuildGamePlayHud(GamePlayScript* controller) {
  HudObjects hud;
  engine::GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  hud.canvas = canvas;
  // Later children draw on top: the driving HUD first, the screens over it,
  // the blackout over everything.
  BuildTimerPanel(canvas, hud);
  BuildRewardPanels(canvas, hud);
  BuildCityMap(canvas, hud);
  BuildParkingGauge(canvas, hud);
  BuildDrivingControls(canvas, controller, hud);
  hud.pauseButton =
      AddButton(canvas, "PauseButton", UiBox{{0, 1}, {420, -kBelowTopBanners}, {110, 110}}, "", controller, "Pause")
          ->gameObject();
  AddIcon(hud.pauseButton, "Icon", UiBox{{0.5f, 0.5f}, {0, 0}, {60, 60}}, engine::IconShape::Pause,
          palette::kButtonText)
      ->outline.a = 0;
  // The last objective again (it freezes the countdown while it is read).
  AddButton(canvas, "ObjectiveButton", UiBox{{0, 1}, {550, -kBelowTopBanners}, {110, 110}}, "?", controller,
            "ShowObjectiveScreen");
  BuildMessageScreens(canvas, controller, hud);
  BuildLicencePictures(canvas, hud);
  BuildEndScreens(canvas, controller, hud);
  BuildRateScreen(canvas, controller, hud);
  BuildBlackout(canvas, hud);
  return hud;
}

}  // namespace scenes
