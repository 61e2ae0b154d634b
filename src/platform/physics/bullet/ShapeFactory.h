// Bullet shapes for collider shapes, with the object's scale baked in.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BulletMath.h"

namespace engine::bullet {

// nullptr for a shape kind the world does not simulate.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vector3& scale);

}  // namespace engine::bullet
