// Where a banner view of the primary network lands on the 1920x1080 canvas.
//
// Banner sizes are density-independent pixels. The canvas is taken as the
// screen of a landscape phone 1080 pixels tall at 420 dpi, the common
// density of such phones: 420 / 160 = 2.625 canvas units per dp. A standard
// banner (320x50 dp) is then 840x131 units, a medium rectangle (300x250 dp)
// 788x656. The positions hang the view on the canvas edges, as the SDK puts
// it on the screen's: Top and Bottom centred across, the corners flush,
// Center in the middle.
#pragma once

#include <string>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ui/Rect.h"

namespace engine::ads {

inline constexpr float kCanvasUnitsPerDp = 420.0f / 160.0f;

Rect BannerRect(AdPosition position, AdSize size);
// "Ad · 320x50"
std::string BannerLabel(AdSize size);

}  // namespace engine::ads
