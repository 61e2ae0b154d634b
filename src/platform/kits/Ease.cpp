/*
 * Clamps progress, then shapes it with a linear or cubic curve; the in-out curve joins two cubics
 * at t = 0.5, where both give 0.5.
 */
#include "platform/kits/Ease.h"

namespace engine {

double ApplyEase(Ease ease, double t) {
  if (!(t > 0.0)) return 0.0;  // also NaN
  if (t >= 1.0) return 1.0;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseInCubic: return t * t * t;
    case Ease::EaseOutCubic: {
      const double rest = 1.0 - t;
      return 1.0 - rest * rest * rest;
    }
    case Ease::EaseInOutCubic: {
      if (t < 0.5) return 4.0 * t * t * t;
      const double rest = 2.0 - 2.0 * t;
      return 1.0 - rest * rest * rest / 2.0;
    }
  }
  return t;
}

}  // namespace engine
