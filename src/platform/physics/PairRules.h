// Which pairs of colliders the world reports, and as what. The usual rules:
// a solid contact needs a non-kinematic rigid body on one side, a trigger
// overlap any rigid body (kinematic too); colliders of one body never touch
// each other. Layers are decided separately (LayerMatrix).
#pragma once

#include <cstdint>

namespace engine {

enum class BodyKind : uint8_t { None, Kinematic, Dynamic };

// One side of a pair: the collider's trigger flag and the body it belongs to.
struct ContactSide {
  bool trigger = false;
  BodyKind body = BodyKind::None;
  const void* bodyId = nullptr;  // the same for colliders of one body
};

enum class PairKind : uint8_t { None, Solid, Trigger };

PairKind ClassifyPair(const ContactSide& a, const ContactSide& b);

}  // namespace engine
