#include "scenes/menu/MenuToastBuilder.h"

#include "frontend/MenuToast.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

const engine::Color kStrip = palette::kPanelEdge;

}  // namespace

MenuToast* BuildMenuToast(engine::GameObject* canvas) {
  // Low in the banner-free area, clear of the medium rectangle at the bottom left.
  engine::Image* strip = AddPanelBox(canvas, "Toast", InBannerFreeArea({0, -260}, {900, 120}), kStrip);
  strip->cornerRadius = 60;
  auto* toast = strip->gameObject()->AddComponent<MenuToast>();
  toast->background = strip;
  toast->label = AddLabel(strip->gameObject(), "Text", UiBox{{0.5f, 0.5f}, {0, 0}, {860, 100}}, "", 52);
  strip->gameObject()->SetActive(false);
  return toast;
}

}  // namespace scenes
