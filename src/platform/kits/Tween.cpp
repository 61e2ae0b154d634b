/*
 * Checks the arguments of a tween request, turns them into a TweenTrack and hands that to
 * TweenRunner, which does the moving. Starting a tween needs a running engine and a live target;
 * otherwise the problem is logged and an empty handle comes back. Stopping and querying work only
 * on a runner that already exists.
 */
#include "platform/kits/Tween.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kDefaultRotateSeconds = 1.0f;

bool EngineRunning(const char* operation) {
  if (Engine::TryCurrent()) return true;
  Debug::LogError(std::string("Tween.") + operation + ": no engine is running; create an engine::Engine first");
  return false;
}

// A duration that is not a number is a caller's mistake; treat it as "at once".
double SaneSeconds(float seconds, const char* operation) {
  // NaN would fail the comparison below and become 0 anyway; this branch exists to warn about it.
  if (std::isnan(seconds)) {
    Debug::LogWarning(std::string("Tween.") + operation + ": time is not a number; applying at once");
    return 0;
  }
  return seconds > 0 ? seconds : 0;
}

// The angle that means the same direction as to and lies nearest to from,
// so the turn goes the short way; to itself whenever it already does.
float ShortWayTo(float from, float to) { return to - 360.0f * std::round((to - from) / 360.0f); }

}  // namespace

TweenHandle Tween::MoveAnchoredX(RectTransform* target, float x, float seconds, TweenOptions options) {
  if (!EngineRunning("MoveAnchoredX")) return {};
  if (!target || target->IsDestroyed() || std::isnan(x)) {
    Debug::LogWarning("Tween.MoveAnchoredX: needs a live RectTransform and a target x; nothing moves");
    return {};
  }
  TweenTrack track;
  // The track refers to the GameObject, not the RectTransform, which the runner looks up again at
  // each write.
  track.object = target->gameObject();
  track.property = TweenProperty::AnchoredX;
  track.from = Vector3(target->anchoredPosition.x, 0, 0);
  track.to = Vector3(x, 0, 0);
  track.duration = SaneSeconds(seconds, "MoveAnchoredX");
  return TweenRunner::Get().Add(track, options);
}

TweenHandle Tween::MoveAnchoredX(RectTransform* target, float x, float seconds, Ease ease) {
  TweenOptions options;
  options.ease = ease;
  return MoveAnchoredX(target, x, seconds, options);
}

TweenHandle Tween::RotateTo(GameObject* target, const TweenArgs& args, TweenOptions options) {
  if (!EngineRunning("RotateTo")) return {};
  if (!target || target->IsDestroyed()) {
    Debug::LogWarning("Tween.RotateTo: needs a live object; nothing turns");
    return {};
  }
  for (const auto& name : args.UnknownNames({"x", "y", "z", "time", "delay"}))
    Debug::LogWarning("Tween.RotateTo: unknown parameter \"" + name + "\" ignored (use x, y, z, time, delay)");
  TweenTrack track;
  track.object = target;
  track.property = TweenProperty::LocalEuler;
  track.from = target->transform()->localEulerAngles();
  // Starting from the current angles keeps an axis still when it is not given or is NaN.
  track.to = track.from;
  const char* axes[] = {"x", "y", "z"};
  // From 350 to a requested 10, ShortWayTo rounds -340/360 to -1 and returns 370, so the axis
  // turns 20 degrees onward instead of 340 back.
  for (int axis = 0; axis < 3; ++axis)
    if (auto angle = args.Get(axes[axis]); angle && !std::isnan(*angle))
      track.to[axis] = ShortWayTo(track.from[axis], *angle);
  track.duration = SaneSeconds(args.GetOr("time", kDefaultRotateSeconds), "RotateTo");
  // An infinite or NaN delay is passed over, leaving the one in options.
  if (auto delay = args.Get("delay"); delay && std::isfinite(*delay)) options.delay = *delay;
  return TweenRunner::Get().Add(track, options);
}

void Tween::Stop(TweenHandle handle) {
  // Existing is used instead of Get so that a stop with nothing running does not create a runner.
  if (auto* runner = TweenRunner::Existing()) runner->Stop(handle);
}

void Tween::Stop(GameObject* target) {
  if (auto* runner = TweenRunner::Existing()) runner->StopAll(target);
}

bool Tween::IsRunning(TweenHandle handle) {
  auto* runner = TweenRunner::Existing();
  return runner && runner->IsRunning(handle);
}

int Tween::CountOn(const GameObject* target) {
  auto* runner = TweenRunner::Existing();
  return runner ? runner->CountOn(target) : 0;
}

}  // namespace engine
