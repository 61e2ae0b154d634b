// The tween library: values glide to a target over a time, through an easing
// curve, and land exactly on the target in the last frame (no snapping to
// whole units on the way). Time is scaled game time unless the options say
// otherwise, counted from the end of the frame that started the tween.
//
//   Tween::MoveAnchoredX(strip, 4157.5f, 0.7f, Ease::EaseInCubic);
//   Tween::RotateTo(lever, {{"x", 45}, {"time", 2}});
//
// A new tween on the same object and property replaces the running one and
// starts from the current value. Tweens keep running while their object is
// inactive and end quietly when it is destroyed.
#pragma once

#include "platform/kits/Ease.h"
#include "platform/kits/TweenArgs.h"
#include "platform/kits/TweenRunner.h"

namespace engine {

class GameObject;
class RectTransform;

class Tween {
 public:
  // Slides target->anchoredPosition.x to x (canvas units) over seconds;
  // y stays. seconds <= 0 sets x at once.
  static TweenHandle MoveAnchoredX(RectTransform* target, float x, float seconds, TweenOptions options = {});
  static TweenHandle MoveAnchoredX(RectTransform* target, float x, float seconds, Ease ease);

  // Turns the object's local rotation to the Euler angles given in args:
  // "x", "y", "z" in degrees (an axis not given keeps its angle), "time" in
  // seconds (default 1), "delay" in seconds (default options.delay). Each
  // angle turns the short way round. Unknown names are logged and ignored.
  static TweenHandle RotateTo(GameObject* target, const TweenArgs& args, TweenOptions options = {});

  // Ends a tween where it is (no jump to the target).
  static void Stop(TweenHandle handle);
  // Ends every tween of the object (its rotation and its RectTransform).
  static void Stop(GameObject* target);
  static bool IsRunning(TweenHandle handle);
  static int CountOn(const GameObject* target);
};

}  // namespace engine
