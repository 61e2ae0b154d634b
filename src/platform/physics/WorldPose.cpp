/*
 * Composes an object's pose by walking from it up through its parents, folding in one local pose
 * at a time. Nothing is cached, so a call costs as much as the chain is deep.
 */
#include "platform/physics/WorldPose.h"

#include <functional>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
WorldPose LocalPoseOf(const GameObject& object) {
  const Transform& t = *object.transform();
  return {t.localPosition(), t.localRotation(), t.localScale()};
}

uint64_t Mix(uint64_t hash, const void* pointer) {
  return (hash ^ std::hash<const void*>{}(pointer)) * 0x100000001b3ull;
}
}  // namespace

WorldPose WorldPose::Then(const WorldPose& local) const {
  // Scales multiply per axis, so a rotated child under an unevenly scaled parent gets no shear.
  return {Apply(local.position), glm::normalize(rotation * local.rotation), scale * local.scale};
}

WorldPose WorldPoseOf(const GameObject& object, uint64_t* chainHash) {
  WorldPose pose = LocalPoseOf(object);
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const GameObject* parent = object.parent(); parent; parent = parent->parent()) {
    pose = LocalPoseOf(*parent).Then(pose);
    // Only parents go into the hash, nearest first; moving one changes the pose but not the hash.
    hash = Mix(hash, parent);
  }
  if (chainHash) *chainHash = hash;
  return pose;
}

bool PoseRelativeTo(const GameObject& object, const GameObject& ancestor, WorldPose& pose) {
  pose = WorldPose{};
  for (const GameObject* node = &object; node; node = node->parent()) {
    // Tested before folding in, so asking for the ancestor itself yields the identity pose.
    if (node == &ancestor) return true;
    pose = LocalPoseOf(*node).Then(pose);
  }
  return false;
}

}  // namespace engine
