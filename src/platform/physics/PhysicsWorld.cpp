/*
 * Connects an engine's frame loop and its physics components to the PhysicsScene that does the
 * simulation. The constructor makes the world current, hooks it into the engine and enlists what
 * is already active; from then on the engine drives FixedStep and Render, and components report
 * changes through Enlist. Worlds are linked through g_current and previous_, so destroying the
 * newest makes the one before it current again.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsScene.h"

namespace engine {

namespace {
PhysicsWorld* g_current = nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), scene_(std::make_unique<PhysicsScene>()), previous_(g_current) {
  g_current = this;
  engine_.AddHook(this);
  // Whatever is already enabled joins at the first step, like anything
  // enabled later.
  for (const auto& object : engine_.objects()) {
    for (Collider* collider : object->GetComponents<Collider>())
      if (collider->isActiveAndEnabled()) Enlist(*collider);
    // Bodies are judged by their object alone, not by their own enabled flag as colliders and
    // joints are.
    for (Rigidbody* body : object->GetComponents<Rigidbody>())
      if (object->activeInHierarchy()) Enlist(*body);
    for (Joint* joint : object->GetComponents<Joint>())
      if (joint->isActiveAndEnabled()) Enlist(*joint);
  }
}

PhysicsWorld::~PhysicsWorld() {
  // Unhooked first, so the engine no longer calls into a world whose scene is about to go.
  engine_.RemoveHook(this);
  if (g_current == this) g_current = previous_;
}

// Components of another engine (a test building a second one) stay out.
PhysicsWorld* PhysicsWorld::Current() {
  return g_current && &g_current->engine_ == Engine::TryCurrent() ? g_current : nullptr;
}

void PhysicsWorld::FixedStep(double step) {
  // A zero, negative or NaN step fails this test and leaves the scene as it was.
  if (step > 0) scene_->Step(static_cast<float>(step));
}

void PhysicsWorld::Render() { scene_->SendFarewells(); }

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                           bool hitTriggers, RaycastHit* hit) {
  return scene_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, hit);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              uint32_t layerMask, const Transform* ignore, RaycastHit* hit) {
  return scene_->SphereCast(origin, radius, direction, maxDistance, layerMask, ignore, hit);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  scene_->layers().SetIgnore(layerA, layerB, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return scene_->layers().Ignored(layerA, layerB);
}

Vector3 PhysicsWorld::gravity() const { return scene_->gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  // One NaN or infinite component refuses the whole vector, since gravity goes into the velocity
  // of the bodies that use it.
  if (std::isfinite(gravity.x) && std::isfinite(gravity.y) && std::isfinite(gravity.z))
    scene_->gravity = gravity;
  else
    Debug::LogError("Physics.SetGravity: gravity must be a finite vector; it stays as it was");
}

PhysicsStats PhysicsWorld::stats() const { return scene_->stats(); }

void PhysicsWorld::Enlist(Collider& collider) { scene_->Enlist(collider); }
// Rigidbody::OnDisable calls this too, so a call means that the body's state changed, not that it
// joins.
void PhysicsWorld::Enlist(Rigidbody& body) { scene_->Enlist(body); }
void PhysicsWorld::Enlist(Joint& joint) { scene_->Enlist(joint); }

}  // namespace engine
