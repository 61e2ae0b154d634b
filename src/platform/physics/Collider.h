// Physics contacts as components see them: colliders (solid or trigger
// volumes) and the collision record handed to OnCollision* callbacks. The
// rigid-body world that produces contacts sits behind these types.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Base of every collider shape. A trigger reports overlaps instead of
// pushing back.
class Collider : public Component {
 public:
  bool isTrigger = false;
};

// What a solid contact reports to each side: the other side.
struct Collision {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Vector3 relativeVelocity{0, 0, 0};
};

}  // namespace engine
