// The component that advances every running tween of one engine. It sits on a
// hidden object ("[Tweens]") made on first use and kept across scene loads;
// game code goes through Tween (Tween.h) and never touches it directly.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/kits/Ease.h"

namespace engine {

class GameObject;
class RectTransform;

// Identifies one tween for Stop / IsRunning; empty when nothing was started.
struct TweenHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

struct TweenOptions {
  Ease ease = Ease::Linear;
  double delay = 0;              // seconds before it starts moving
  bool ignoreTimeScale = false;  // true: counts unscaled time (runs while paused)
};

// What a tween drives. One tween per object and property: a new one replaces
// the one running.
enum class TweenProperty { AnchoredX, LocalEuler };

struct TweenTrack {
  Ref<GameObject> object;
  TweenProperty property = TweenProperty::AnchoredX;
  Vector3 from{0, 0, 0};
  Vector3 to{0, 0, 0};  // written exactly on the last frame
  double duration = 0;
};

class TweenRunner : public Component {
 public:
  // The runner of the current engine, made on first use.
  static TweenRunner& Get();
  // The runner if one is running, without making one.
  static TweenRunner* Existing();

  // Replaces the tween of the same object and property. Without duration
  // and delay the target value is written at once and the handle is empty.
  TweenHandle Add(const TweenTrack& track, const TweenOptions& options);
  void Stop(TweenHandle handle);
  void StopAll(const GameObject* object);
  bool IsRunning(TweenHandle handle) const;
  int CountOn(const GameObject* object) const;
  int activeCount() const { return static_cast<int>(tweens_.size()); }

  // After the game's own Update, so a tween started there waits for the next frame.
  int ExecutionOrder() const override { return 1000; }
  void Update() override;

 private:
  struct Running {
    uint64_t id;
    TweenTrack track;
    TweenOptions options;
    double elapsed = 0;
    uint64_t startFrame = 0;  // a tween never moves in the frame that started it
  };

  // false once the target is gone or the tween has landed.
  bool Advance(Running& tween, double scaledDelta, double unscaledDelta);
  static bool TargetAlive(const TweenTrack& track);
  static void Apply(const TweenTrack& track, double share);
  static void Write(const TweenTrack& track, const Vector3& value);
  void StopProperty(const TweenTrack& track);

  std::vector<Running> tweens_;
};

}  // namespace engine
