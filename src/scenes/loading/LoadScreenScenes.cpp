/*
 * Builds two loading scenes from one shared canvas with a label and a progress slider; the second
 * adds a prompt to it.
 */
#include "scenes/loading/LoadScreenScenes.h"

#include "loading/PressAnyKeyToContinue.h"
#include "loading/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/loading/LoadingWidgets.h"

namespace scenes {

namespace {

// Returns the canvas so that a caller can add to the same screen.
engine::GameObject* BuildLoadingBar() {
  engine::GameObject* canvas = AddLoadingCanvas("Canvas", palette::kPanel);
  AddLabel(canvas, "LoadingText", InBannerFreeArea({0, -160}, {800, 80}), "Loading...", 56);
  AddPercentSlider(canvas, "ProgressBar")->gameObject()->AddComponent<ProgressBar>();
  return canvas;
}

}  // namespace

void BuildLoadScreen() { BuildLoadingBar(); }

void BuildLoadScreenPressToContinue() {
  engine::GameObject* canvas = BuildLoadingBar();
  // Offset 60 against the label's -160 puts the two 220 units apart, more than either one's
  // height, so they do not overlap.
  engine::Text* prompt =
      AddLabel(canvas, "PressAnyKey", InBannerFreeArea({0, 60}, {1080, 100}), "Press any key to continue", 64);
  prompt->gameObject()->AddComponent<PressAnyKeyToContinue>();
}

}  // namespace scenes
