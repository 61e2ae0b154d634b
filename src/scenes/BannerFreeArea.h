// Where a screen's content goes so that no banner covers it: the ads manager
// shows its small banners in the top corners and the medium rectangle at the
// bottom left, over every screen. The canvas is letterboxed, never stretched,
// so these rects hold in canvas units on a window of any shape.
#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

// The largest rect no banner touches: right of the medium rectangle, below
// the small banners.
engine::Rect BannerFreeArea();
// A widget of `size` centred `offset` from the free area's centre, in a
// parent that covers the whole canvas.
UiBox InBannerFreeArea(engine::Vector2 offset, engine::Vector2 size);

// A menu screen's title: above the medium rectangle's slot, under the top bar.
UiBox MenuScreenTitle();
// A menu screen's way back: the free area's bottom right, under the right thumb.
UiBox MenuScreenBack();

}  // namespace scenes
