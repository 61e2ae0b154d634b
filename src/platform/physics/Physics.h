// Queries against the physics world and its settings: raycasts, the layer
// collision matrix and gravity. They act on the app's PhysicsWorld; without
// one a query finds nothing and a setting is refused with a log line.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the hit collider's attached body, if any
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float distance = 0;
};

namespace Physics {
inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;
inline constexpr float kInfinity = 1e9f;

// The nearest collider hit on layers in mask (triggers ignored unless
// hitTriggers); false without a world, a hit or a direction. The world is
// seen as of the last fixed step, plus colliders enabled or disabled since.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers, bool hitTriggers = false);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers, bool hitTriggers = false);
// A sphere of `radius` swept from origin along direction: the nearest solid
// collider in the mask it would touch; hit.distance and hit.point say how far
// and where its centre gets. Colliders on `ignore`'s object and under it are
// left out (a rider's own bike, say). A shape the sphere already touches at
// the start stops it at 0 only when it moves deeper into it. Triggers are
// never hit.
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, uint32_t layerMask = kAllLayers, const Transform* ignore = nullptr);
// Layers 0..31; pairs that ignore each other neither collide nor trigger.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
// Metres per second squared; (0, -9.81, 0) in a new world.
Vector3 gravity();
void SetGravity(const Vector3& gravity);
}  // namespace Physics

}  // namespace engine
