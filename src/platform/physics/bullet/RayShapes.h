// Exact ray tests against the shapes colliders are built from (box, sphere,
// capsule), in place of Bullet's iterative convex casts: a ray is a query
// the game asks every step (the bike's wheels), and these are both cheaper
// and exact. A shape the ray starts inside is not hit, as with Bullet.
#pragma once

#include "platform/physics/bullet/BulletMath.h"

namespace engine::bullet {

struct ShapeHit {
  float distance = 0;       // along the ray from its start
  Vector3 normal{0, 1, 0};  // world space, facing the ray
};

// false when the ray misses within maxDistance, starts inside, or the shape
// is of another kind (compounds are tested child by child by the caller).
bool RayHitsShape(const btCollisionShape& shape, const btTransform& pose, const Vector3& from,
                  const Vector3& unitDirection, float maxDistance, ShapeHit& hit);

// A sphere of `radius` swept along the ray: distance is how far its centre
// gets before it touches the shape. Boxes are swept as boxes grown by the
// radius, which touches a little early round their edges and corners (safe
// for keeping a camera out). A sphere that starts touching the shape hits at
// 0 when it moves deeper, and not at all when it moves along or away; one
// whose centre starts inside is not hit, as with rays.
bool SphereHitsShape(const btCollisionShape& shape, const btTransform& pose, const Vector3& from,
                     const Vector3& unitDirection, float radius, float maxDistance, ShapeHit& hit);

}  // namespace engine::bullet
