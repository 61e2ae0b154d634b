// Plays a rigged model's animations. Headless there is nothing to pose; the
// component exists so that code which hands a rider over to physics can stop
// the animation from fighting the ragdoll (enabled = false).
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class Animator : public Component {};

}  // namespace engine
