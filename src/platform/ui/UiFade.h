// A screen that fades in each time it is shown: everything under the
// object draws at `alpha`, which rises from 0 to 1 over kSeconds of
// unscaled time (a paused level's screens fade too).
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class UiFade : public Component {
 public:
  static constexpr float kSeconds = 0.2f;

  float alpha() const { return alpha_; }

  void OnEnable() override { alpha_ = 0; }
  void Update() override;

  // The product of the fades above and on `object`: how opaque it draws.
  static float AlphaOf(const GameObject* object);

 private:
  float alpha_ = 1;
};

}  // namespace engine
