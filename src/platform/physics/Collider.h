// Physics as components see it: collider shapes (solid or trigger volumes)
// and the collision record handed to OnCollision* callbacks. Rigid bodies are
// in Rigidbody.h, queries and layers in Physics.h. The Bullet world that moves
// bodies and finds contacts (PhysicsWorld) sits behind these types; game code
// never sees Bullet.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Rigidbody;

enum class ShapeKind { None, Box, Sphere, Capsule };

// A collider's shape in its object's local units, before the object's scale.
struct ColliderShape {
  ShapeKind kind = ShapeKind::None;
  Vector3 boxSize{0, 0, 0};
  float radius = 0;
  float height = 0;   // capsule: full length, caps included
  int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
  bool operator==(const ColliderShape&) const = default;
};

// Base of every collider shape. A trigger reports overlaps instead of
// pushing back. A collider is in the world while it is enabled and its object
// is active in the hierarchy; its layer is its object's layer. A plain
// Collider has no shape and never enters the world (the scenario runner's
// stand-ins are such).
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center{0, 0, 0};  // local offset of the shape, scaled with the object

  // The rigid body on this object or the nearest parent; nullptr for static.
  Rigidbody* attachedRigidbody() const;
  virtual ColliderShape shape() const { return {}; }

  // Tell the physics world; a shape class overriding these calls them too.
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  ColliderShape shape() const override { return {ShapeKind::Box, size, 0, 0, 1}; }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape shape() const override { return {ShapeKind::Sphere, {0, 0, 0}, radius, 0, 1}; }
};

// A capsule along the local axis `direction` (0 x, 1 y, 2 z); height is the
// full length including both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  ColliderShape shape() const override { return {ShapeKind::Capsule, {0, 0, 0}, radius, height, direction}; }
};

// What a solid contact reports to each side: the other side. gameObject is
// the other side's rigid body's object when it has one (where game rules read
// the tag), else the other collider's object. relativeVelocity is the
// receiver's velocity minus the other's just before the step; normal points
// from the other side towards the receiver.
struct Collision {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector3 relativeVelocity{0, 0, 0};
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
};

}  // namespace engine
