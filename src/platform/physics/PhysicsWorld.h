// The rigid-body world of an app run (Bullet underneath). Each fixed step,
// after FixedUpdate, it takes in the colliders and bodies as the objects now
// are, moves the bodies by exactly one step and sends that step's contact
// messages. Made once by the app (or a test) with its engine, destroyed
// before the engine; game code reaches it only through Physics:: and the
// physics components.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
class Transform;
class PhysicsScene;

struct PhysicsStats {
  int staticColliders = 0;
  int triggers = 0;
  int bodies = 0;  // kinematic ones included
  int kinematicBodies = 0;
  int touchingPairs = 0;
  uint64_t steps = 0;
};

class PhysicsWorld : public FrameHook {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The newest world still alive, when it belongs to the current engine;
  // else nullptr.
  static PhysicsWorld* Current();

  void FixedStep(double step) override;
  // The last moment of a frame before its destruction pass: partners of
  // colliders destroyed this frame get their Exit while both still exist.
  void Render() override;

  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
               RaycastHit* hit);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, uint32_t layerMask,
                  const Transform* ignore, RaycastHit* hit);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  Vector3 gravity() const;
  void SetGravity(const Vector3& gravity);
  PhysicsStats stats() const;

  // A collider or body became enabled or disabled; taken in at the next step.
  void Enlist(Collider& collider);
  void Enlist(Rigidbody& body);
  void Enlist(Joint& joint);

 private:
  Engine& engine_;
  std::unique_ptr<PhysicsScene> scene_;
  PhysicsWorld* previous_ = nullptr;
};

}  // namespace engine
