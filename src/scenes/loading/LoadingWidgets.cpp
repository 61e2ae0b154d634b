/*
 * Builds the interface pieces that loading screens share and returns pointers through which the
 * caller drives them. A screen starts with the canvas, then adds a bar and a percentage to it. The
 * bar comes in two forms, a filled image driven by a fraction and a slider driven by a percentage.
 * Both take the same box and colours, so either form looks the same and sits in the same place.
 */
#include "scenes/loading/LoadingWidgets.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

const engine::Color kTrack = palette::kPanelEdge;
const engine::Color kFill = palette::kButton;
constexpr float kBarRadius = 16;  // as round as the bar is thick
// Low in the area the banners leave free, the percentage under the bar.
const UiBox kBarBox = InBannerFreeArea({0, -280}, {1000, 40});

}  // namespace

engine::GameObject* AddLoadingCanvas(const std::string& name, engine::Color backdrop, int sortingOrder) {
  engine::GameObject* canvas = engine::CreateUiObject(name);
  canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  // The sky's blue rising out of the backdrop colour.
  AddImage(canvas, "Backdrop", Stretch(), backdrop)->topColor = palette::kSkyZenith;
  return canvas;
}

// Returns the fill, not the track, because the fraction is set on the fill; the track is its
// parent object.
engine::Image* AddFilledBar(engine::GameObject* parent, const std::string& name) {
  engine::Image* track = AddImage(parent, name, kBarBox, kTrack);
  engine::Image* fill = AddImage(track->gameObject(), "Fill", Stretch(), kFill);
  track->cornerRadius = fill->cornerRadius = kBarRadius;
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  // Starts empty to agree with the "0%" that AddPercentText writes.
  fill->SetFillAmount(0);
  return fill;
}

engine::Text* AddPercentText(engine::GameObject* parent, const std::string& name) {
  return AddLabel(parent, name, InBannerFreeArea({0, -355}, {400, 60}), "0%", 40);
}

engine::Slider* AddPercentSlider(engine::GameObject* parent, const std::string& name) {
  engine::Image* track = AddImage(parent, name, kBarBox, kTrack);
  track->cornerRadius = AddImage(track->gameObject(), "Fill", Stretch(), kFill)->cornerRadius = kBarRadius;
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  // With a maximum of 100 the caller sets percentages directly, 45 for 45%, where the filled bar
  // takes 0.45.
  slider->SetMaxValue(100);
  return slider;
}

}  // namespace scenes
