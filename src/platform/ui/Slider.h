// A value in [minValue, maxValue], shown as a bar (loading progress), or a
// handle a finger drags (the steering slider).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Slider : public Component {
 public:
  // Fired with the new value, only when the value really changes (a write of
  // the current value, or one clamped back to it, is silent).
  UiEvent<float> onValueChanged;
  // A pointer pressed on a draggable slider sets its value from where the
  // pointer is, left end minValue, right end maxValue, until it lets go.
  // Off by default: a progress bar is no control.
  bool draggable = false;
  // Fired when the pointer that dragged the slider lets go.
  UiEvent<> onRelease;

  // The value under a canvas point across the slider's rect, notifying as
  // SetValue does; points beyond an end give that end.
  void DragTo(Vector2 canvasPoint);

  float value() const { return value_; }
  void SetValue(float value) { Apply(value, true); }
  // For restoring saved state without waking the listeners.
  void SetValueWithoutNotify(float value) { Apply(value, false); }
  // 0 at minValue, 1 at maxValue (0 for an empty range).
  float normalizedValue() const;

  // Changing the range or rounding re-clamps the value, notifying as usual.
  // A range given reversed is taken as its ends in order.
  float minValue() const { return minValue_; }
  void SetMinValue(float minValue);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool wholeNumbers);

 private:
  float Constrain(float value) const;
  void Apply(float value, bool notify);

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
};

}  // namespace engine
