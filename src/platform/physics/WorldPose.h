// An object's pose composed through its parents the way Transform composes
// it (position, rotation, lossy scale), without building matrices: the
// physics world reads every collider's pose each step.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

struct WorldPose {
  Vector3 position{0, 0, 0};
  Quaternion rotation = glm::identity<Quaternion>();
  Vector3 scale{1, 1, 1};
  bool operator==(const WorldPose&) const = default;

  // This pose followed by a child's local pose.
  WorldPose Then(const WorldPose& local) const;
  Vector3 Apply(const Vector3& localPoint) const { return position + rotation * (scale * localPoint); }
};

// The object's pose in the world; chainHash, when given, identifies the chain
// of parents, so a re-parented object is noticed.
WorldPose WorldPoseOf(const GameObject& object, uint64_t* chainHash = nullptr);
// The object's pose in the frame of `ancestor` (the ancestor's own pose left
// out); false when ancestor is not the object or one of its parents.
bool PoseRelativeTo(const GameObject& object, const GameObject& ancestor, WorldPose& pose);

}  // namespace engine
