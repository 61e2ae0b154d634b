#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::normalizedValue() const {
  const float span = maxValue_ - minValue_;
  return span == 0 ? 0 : (value_ - minValue_) / span;
}

void Slider::SetMinValue(float minValue) {
  if (std::isnan(minValue)) return;
  minValue_ = minValue;
  Apply(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
  if (std::isnan(maxValue)) return;
  maxValue_ = maxValue;
  Apply(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Apply(value_, true);
}

float Slider::Constrain(float value) const {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  const float clamped = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Apply(float value, bool notify) {
  if (std::isnan(value)) return;
  const float constrained = Constrain(value);
  if (constrained == value_) return;
  value_ = constrained;
  if (notify) onValueChanged.Invoke(value_);
}

}  // namespace engine
