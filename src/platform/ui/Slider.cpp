/*
 * Keeps a slider's value inside its range. Drags, direct writes and changes of range or rounding
 * all go through Apply, which constrains the value, drops it when nothing changed, then stores it
 * and may notify.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
  const float span = maxValue_ - minValue_;
  return span == 0 ? 0 : (value_ - minValue_) / span;
}

void Slider::DragTo(Vector2 canvasPoint) {
  const Rect rect = CanvasRectOf(gameObject());
  if (rect.width <= 0) return;
  // On a rect 200 wide starting at x 100, a point at 150 gives 0.25, which a range of 0 to 10
  // turns into 2.5.
  const float share = std::clamp((canvasPoint.x - rect.xMin()) / rect.width, 0.0f, 1.0f);
  SetValue(minValue_ + share * (maxValue_ - minValue_));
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
  // std::clamp needs its bounds in order.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  const float clamped = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Apply(float value, bool notify) {
  if (std::isnan(value)) return;
  const float constrained = Constrain(value);
  if (constrained == value_) return;
  // Stored before notifying, so listeners that read value() see the new one.
  value_ = constrained;
  if (notify) onValueChanged.Invoke(value_);
}

}  // namespace engine
