#include "platform/physics/bullet/ColliderRecord.h"

#include "platform/physics/bullet/BodyRecord.h"

namespace engine::bullet {

ContactSide ColliderRecord::Side() const { return {spec.trigger, body ? body->Kind() : BodyKind::None, body}; }

btTransform ColliderRecord::WorldTransform() const { return ToBt(pose.Apply(spec.center), pose.rotation); }

// pose is relative to the body's object, whose scale the body's frame leaves
// out; spec.scale already holds the whole scale.
btTransform ColliderRecord::ChildTransform() const {
  const Vector3 bodyScale = body ? body->pose.scale : Vector3(1, 1, 1);
  const Vector3 origin = bodyScale * pose.position + pose.rotation * (spec.scale * spec.center);
  return ToBt(origin, pose.rotation);
}

}  // namespace engine::bullet
