// Easing curves for tweens: each maps progress t in [0, 1] to the share of
// the way travelled, 0 at t = 0 and exactly 1 at t = 1.
#pragma once

namespace engine {

enum class Ease { Linear, EaseInCubic, EaseOutCubic, EaseInOutCubic };

// t outside [0, 1] is clamped first, so a late frame never overshoots.
double ApplyEase(Ease ease, double t);

}  // namespace engine
