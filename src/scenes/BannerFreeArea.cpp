/*
 * Works out the canvas area left free by the banners and places widgets in it, taking the banner
 * rects from the ad layout so that both agree. The two menu boxes are fixed numbers instead and do
 * not follow a change in banner size.
 */
#include "scenes/BannerFreeArea.h"

#include "platform/ads/overlay/AdBannerLayout.h"
#include "platform/ui/Canvas.h"

namespace scenes {

engine::Rect BannerFreeArea() {
  using engine::ads::AdPosition, engine::ads::AdSize;
  const engine::Rect medium = engine::ads::BannerRect(AdPosition::BottomLeft, AdSize::MediumRectangle());
  const engine::Rect small = engine::ads::BannerRect(AdPosition::TopLeft, AdSize::Banner());
  // Given as x, y, width and height with y growing upwards, so the small banner's lower edge is
  // also the height.
  return {medium.xMax(), 0, engine::Canvas::kReferenceWidth - medium.xMax(), small.yMin()};
}

UiBox InBannerFreeArea(engine::Vector2 offset, engine::Vector2 size) {
  const engine::Vector2 centre = BannerFreeArea().center();
  const engine::Vector2 anchor(centre.x / engine::Canvas::kReferenceWidth, centre.y / engine::Canvas::kReferenceHeight);
  return UiBox{anchor, offset, size};
}

UiBox MenuScreenTitle() { return UiBox{{0, 0}, {394, 742}, {760, 110}}; }

// Centred 170 left of the right edge and 300 wide, it spans 320 to 20 units from that edge.
UiBox MenuScreenBack() { return UiBox{{1, 0}, {-170, 80}, {300, 110}}; }

}  // namespace scenes
