/*
 * Turns its object about the y axis, a full turn every 144 frames.
 */
#include "gameplay/RotateBike.h"

#include "platform/engine/Transform.h"

void RotateBike::Update() { transform()->Rotate({0, kDegreesPerFrame, 0}); }
