// Keeps a mirror in step with the quality preset: on with the preset's
// picture size where the preset has one, off (the surface drawn in its
// detail variant without reflection) where it has none. Applied when it
// starts and again whenever the quality level changes, so a switch flipped
// in between (a tuning overlay's) holds until then. Runs in Update, before
// the mirror's LateUpdate of the same frame.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "visual/MirrorReflection.h"

namespace visual {

class ReflectionQuality : public engine::Component {
 public:
  engine::Ref<MirrorReflection> mirror;  // scene; else the mirror on the same object
  int appliedLevel = -1;                 // the quality level last applied; -1 before the first

  void Start() override;
  void Update() override;

  // The preset's size on the mirror: enabled with it, or disabled for 0. A
  // size change remakes the mirror's picture.
  static void Apply(MirrorReflection& mirror, int reflectionSize);
};

}  // namespace visual
