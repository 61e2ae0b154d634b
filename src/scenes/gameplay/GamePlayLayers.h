// The gameplay scene's physics layers. Traffic never meets the play-area
// volume: only the player's bike leaving it matters, and some thirty cars and
// walkers sitting deep inside one huge trigger would cost the world an
// overlap test each every step.
#pragma once

namespace scenes {

inline constexpr int kTrafficLayer = 8;
inline constexpr int kPlayAreaLayer = 9;
// Drawn by the city map's camera only (the bikes' map markers).
inline constexpr int kMapOnlyLayer = 30;

// Sets the collision matrix for these layers in the app's physics world;
// without a world there is nothing to set.
void ApplyGamePlayLayerMatrix();

}  // namespace scenes
