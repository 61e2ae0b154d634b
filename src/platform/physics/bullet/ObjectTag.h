// What every Bullet collision object carries as its user pointer: enough for
// the pair filter, the contact reader and raycasts to find our side of it.
#pragma once

#include <cstdint>

#include "platform/physics/PairRules.h"

namespace engine::bullet {

struct BodyRecord;
struct ColliderRecord;

struct ObjectTag {
  ColliderRecord* collider = nullptr;  // a static solid or a trigger volume
  BodyRecord* body = nullptr;          // the body's own compound, or the body a trigger moves with
  bool trigger = false;
  uint32_t layers = 0;  // one bit per layer among the colliders it carries
};

// The pair rules' view of an object (the compound of a body stands for all
// its solid colliders).
ContactSide SideOf(const ObjectTag& tag);
// The collider behind a contact or a ray hit: the tag's own, or the compound
// child at index; nullptr when there is none.
ColliderRecord* ColliderAt(const ObjectTag& tag, int index);

}  // namespace engine::bullet
