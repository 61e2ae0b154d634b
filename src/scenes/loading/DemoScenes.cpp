/*
 * Assembles two small demonstration screens: a full one whose buttons drive the example loaders,
 * and a label-only one meant to be laid over another scene.
 */
#include "scenes/loading/DemoScenes.h"

#include "loading/Blackout.h"
#include "loading/Example.h"
#include "loading/ExampleAddictive.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiObjects.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/loading/LoadingWidgets.h"

namespace scenes {

namespace {

// The height is a share of the parent, so 0.62, 0.48 and 0.34 stack three equal buttons at even
// steps of 0.14.
UiBox ButtonAt(float y) { return UiBox{{0.5f, y}, {0, 0}, {700, 110}}; }

}  // namespace

void BuildBigScene() {
  engine::GameObject* canvas = AddLoadingCanvas("Canvas", engine::Color{0.10f, 0.22f, 0.16f, 1});
  AddLabel(canvas, "Title", UiBox{{0.5f, 0.85f}, {0, 0}, {1200, 120}}, "Big Scene", 90);
  // One component serves both load buttons; the string passed with each button selects the action.
  auto* example = canvas->AddComponent<Example>();
  AddButton(canvas, "LoadLevel", ButtonAt(0.62f), "Load", example, "Loadlevel");
  AddButton(canvas, "LoadLevel2", ButtonAt(0.48f), "Load and press", example, "Loadlevel2");
  engine::Slider* slider = AddPercentSlider(canvas, "AddictiveSlider");
  // This sits on the slider's own object, so the slider has to exist first, and the button below
  // needs the component in turn.
  auto* additive = slider->gameObject()->AddComponent<ExampleAddictive>();
  AddButton(canvas, "LoadAsync", ButtonAt(0.34f), "Add scene", additive, "LoadAsync");
  // The cover comes last so that it draws above the rest.
  AddImage(canvas, "Blackout", Stretch(), engine::Color{0, 0, 0, 1})->gameObject()->AddComponent<Blackout>();
}

void BuildAddictiveScene() {
  // A bare canvas with no backdrop leaves the scene underneath visible around the label.
  engine::GameObject* root = engine::CreateUiObject("AddictiveRoot");
  root->AddComponent<engine::Canvas>()->sortingOrder = 1;  // above the scene it joins
  AddLabel(root, "Label", UiBox{{0.5f, 0.95f}, {0, 0}, {900, 80}}, "Added scene", 48);
}

}  // namespace scenes
