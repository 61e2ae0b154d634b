// The interface's icons drawn in code: each a few discs, bars and convex
// shapes on a unit square, first in the outline colour grown by the
// outline's width, then in its own colours on top.
#pragma once

#include "platform/render/UiPainter.h"
#include "platform/ui/Icon.h"

namespace engine {

// Into the largest square centred in rect; outlineWidth in canvas units.
void PaintIcon(UiPainter& painter, IconShape shape, Rect rect, Color fill, Color outline, float outlineWidth = 3);

}  // namespace engine
