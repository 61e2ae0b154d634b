/*
 * Forwards calls to whichever world PhysicsWorld::Current() returns at that moment and keeps no
 * state of its own. Queries look the world up directly and answer without logging when there is
 * none, while the setters go through WorldFor, which logs a warning and lets them do nothing. The
 * lookup happens anew on each call, so no pointer to a destroyed world is kept here.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::Physics {

namespace {
const Vector3 kEarthGravity(0, -9.81f, 0);

PhysicsWorld* WorldFor(const char* operation) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world)
    Debug::LogWarning(std::string("Physics.") + operation +
                      ": there is no physics world; create one with the engine first");
  return world;
}
}  // namespace

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
             bool hitTriggers) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Without a world the && stops first, and hit keeps whatever the caller had in it.
  return world && world->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, &hit);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask, bool hitTriggers) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, nullptr);
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                uint32_t layerMask, const Transform* ignore) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->SphereCast(origin, radius, direction, maxDistance, layerMask, ignore, &hit);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* world = WorldFor("IgnoreLayerCollision")) world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // No world reads as false, the same answer as for a pair that does collide.
  return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

Vector3 gravity() {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->gravity() : kEarthGravity;
}

void SetGravity(const Vector3& gravity) {
  if (PhysicsWorld* world = WorldFor("SetGravity")) world->SetGravity(gravity);
}

}  // namespace engine::Physics
