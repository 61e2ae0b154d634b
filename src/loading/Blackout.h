// A full-screen black cover that fades out after its scene starts: opaque
// for 2 s, fading for the next 2 s, removed at 5 s (scaled time).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

class Blackout : public engine::Component {
 public:
  static constexpr double kOpaqueSeconds = 2;
  static constexpr double kFadeSeconds = 2;
  static constexpr double kRemoveAfterFadeStart = 3;

  engine::Ref<engine::Image> blackImg;  // taken from this object when created

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine FadeOut();
  engine::Routine CrossFadeAlpha(float target, double seconds);

  float opaqueAlpha_ = 1;  // the cover's alpha as the scene made it
};
