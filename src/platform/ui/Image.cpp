/*
 * Keeps an image's fill fraction within range.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  // std::clamp would let a NaN through.
  if (std::isnan(amount)) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
