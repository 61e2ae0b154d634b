/*
 * Keeps the running tweens in one list on a single component and steps them in Update. Add first
 * drops any tween on the same object and property, then either writes the target at once or queues
 * the tween. Each step checks the target, adds the frame's time and writes an eased value, until
 * the exact target is written and the tween leaves the list.
 */
#include "platform/kits/TweenRunner.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// Handles stay unique across engines, so a stale one never stops a newer tween.
uint64_t g_nextTweenId = 1;
// Absorbs the rounding of summed frame times: 60 frames of 1/60 s are one second.
constexpr double kLandingSlack = 1e-9;

Ref<TweenRunner>& CachedRunner() {
  static Ref<TweenRunner> runner;
  return runner;
}
}  // namespace

TweenRunner* TweenRunner::Existing() {
  TweenRunner* runner = CachedRunner().get();
  // The static reference can outlast the component it names, so a destroyed runner counts as none
  // and Get makes a new one.
  return runner && !runner->IsDestroyed() ? runner : nullptr;
}

TweenRunner& TweenRunner::Get() {
  Ref<TweenRunner>& runner = CachedRunner();
  if (!Existing()) {
    GameObject* holder = GameObject::Create("[Tweens]");
    // Keeps the holder, and with it the running tweens, through scene loads.
    DontDestroyOnLoad(holder);
    runner = holder->AddComponent<TweenRunner>();
  }
  return *runner;
}

TweenHandle TweenRunner::Add(const TweenTrack& track, const TweenOptions& options) {
  // Comes before the immediate write too, or an older tween would overwrite that value on its next
  // step.
  StopProperty(track);
  if (track.duration <= 0 && options.delay <= 0) {
    if (TargetAlive(track)) Write(track, track.to);
    return {};
  }
  Running tween{g_nextTweenId++, track, options, 0, Time::frameCount()};
  tweens_.push_back(tween);
  return TweenHandle{tween.id};
}

void TweenRunner::StopProperty(const TweenTrack& track) {
  std::erase_if(tweens_,
                [&](const Running& r) { return r.track.object == track.object && r.track.property == track.property; });
}

void TweenRunner::Stop(TweenHandle handle) {
  std::erase_if(tweens_, [&](const Running& r) { return r.id == handle.id; });
}

void TweenRunner::StopAll(const GameObject* object) {
  std::erase_if(tweens_, [&](const Running& r) { return r.track.object.get() == object; });
}

bool TweenRunner::IsRunning(TweenHandle handle) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.id == handle.id; });
}

int TweenRunner::CountOn(const GameObject* object) const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.track.object.get() == object; }));
}

void TweenRunner::Update() {
  const TimeState& time = Engine::Current().time();
  // Advance returns false for a tween that is finished or has lost its target, so one pass both
  // steps and prunes.
  std::erase_if(tweens_, [&](Running& tween) { return !Advance(tween, time.deltaTime, time.unscaledDeltaTime); });
}

bool TweenRunner::Advance(Running& tween, double scaledDelta, double unscaledDelta) {
  if (!TargetAlive(tween.track)) return false;
  // The frame's delta covers time before the tween was added, so none of it is counted.
  if (tween.startFrame == Time::frameCount()) return true;
  tween.elapsed += tween.options.ignoreTimeScale ? unscaledDelta : scaledDelta;
  // With a delay of 0.5 and a duration of 2, an elapsed time of 1.5 gives moving = 1 and a share
  // of 0.5 before easing.
  const double moving = tween.elapsed - tween.options.delay;
  if (moving < 0) return true;
  // A delayed tween of zero duration always lands here, so the division below never sees a zero.
  if (moving + kLandingSlack >= tween.track.duration) {
    Write(tween.track, tween.track.to);
    return false;
  }
  Apply(tween.track, ApplyEase(tween.options.ease, moving / tween.track.duration));
  return true;
}

bool TweenRunner::TargetAlive(const TweenTrack& track) {
  GameObject* object = track.object.get();
  if (!object || object->IsDestroyed()) return false;
  // Write uses the RectTransform without a check, so an AnchoredX track counts as alive only while
  // that component is there.
  return track.property != TweenProperty::AnchoredX || object->GetComponent<RectTransform>() != nullptr;
}

void TweenRunner::Apply(const TweenTrack& track, double share) {
  Write(track, track.from + (track.to - track.from) * static_cast<float>(share));
}

void TweenRunner::Write(const TweenTrack& track, const Vector3& value) {
  GameObject* object = track.object.get();
  switch (track.property) {
    // Only x is assigned, so y stays free for other code to change during the slide.
    case TweenProperty::AnchoredX: object->GetComponent<RectTransform>()->anchoredPosition.x = value.x; break;
    case TweenProperty::LocalEuler: object->transform()->SetLocalEulerAngles(value); break;
  }
}

}  // namespace engine
