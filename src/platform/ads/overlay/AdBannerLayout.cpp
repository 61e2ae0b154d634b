/*
 * Turns a banner's position and dp size into a rectangle on the canvas, measured from the lower
 * left corner, and writes the banner's label.
 */
#include "platform/ads/overlay/AdBannerLayout.h"

#include <cmath>

#include "platform/ui/Canvas.h"

namespace engine::ads {

namespace {

// Rounds to whole canvas units: 50 dp is 131.25, which becomes 131.
float Units(int dp) { return std::round(static_cast<float>(dp) * kCanvasUnitsPerDp); }

}  // namespace

Rect BannerRect(AdPosition position, AdSize size) {
  const float width = Units(size.width), height = Units(size.height);
  // A 320x50 dp banner is 840 wide, so centre is (1920 - 840) / 2 = 540 and right is 1080; its
  // height of 131 puts top at 949.
  const float left = 0, centre = (Canvas::kReferenceWidth - width) / 2, right = Canvas::kReferenceWidth - width;
  const float bottom = 0, middle = (Canvas::kReferenceHeight - height) / 2, top = Canvas::kReferenceHeight - height;
  switch (position) {
    case AdPosition::Top: return {centre, top, width, height};
    case AdPosition::Bottom: return {centre, bottom, width, height};
    case AdPosition::TopLeft: return {left, top, width, height};
    case AdPosition::TopRight: return {right, top, width, height};
    case AdPosition::BottomLeft: return {left, bottom, width, height};
    case AdPosition::BottomRight: return {right, bottom, width, height};
    case AdPosition::Center: return {centre, middle, width, height};
  }
  // A value that matches no case is placed like Top.
  return {centre, top, width, height};
}

std::string BannerLabel(AdSize size) {
  return "Ad \u00b7 " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace engine::ads
