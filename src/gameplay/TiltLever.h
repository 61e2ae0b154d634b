// The tilt shared by the scene's lever and button props (rotatebreak,
// Roratebtn): scene events tip them forward and let them back.
#pragma once

#include "platform/engine/Component.h"

class TiltLever : public engine::Component {
 public:
  static constexpr float kTiltDegrees = 45.0f;
  static constexpr float kTiltSeconds = 2.0f;
  static constexpr float kReleaseSeconds = 1.5f;

  // Tips the object to 45 degrees about its x axis over two seconds.
  void RotateTo45();
  // Brings it back upright over a second and a half.
  void RotateTo0();
};
