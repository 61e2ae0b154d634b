/*
 * Turns a tag into the pair rules' view or into one collider record; a compound's child index is
 * looked up in the body's solids list, bounds-checked.
 */
#include "platform/physics/bullet/ObjectTag.h"

#include "platform/physics/bullet/BodyRecord.h"

namespace engine::bullet {

ContactSide SideOf(const ObjectTag& tag) {
  return {tag.trigger, tag.body ? tag.body->Kind() : BodyKind::None, tag.body};
}

ColliderRecord* ColliderAt(const ObjectTag& tag, int index) {
  if (tag.collider) return tag.collider;
  if (!tag.body || index < 0 || index >= static_cast<int>(tag.body->solids.size())) return nullptr;
  return tag.body->solids[static_cast<size_t>(index)];
}

}  // namespace engine::bullet
