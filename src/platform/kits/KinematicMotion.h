// Helpers for objects that code moves along a route (traffic on a path, a
// chasing car): a rigid body is moved through its kinematic move, so contacts
// see the motion; an object without one has its transform set.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

class Rigidbody;
class Transform;

void MoveObject(Transform& transform, Rigidbody* body, const Vector3& position, const Quaternion& rotation);

// Turns from towards to by at most maxDegrees; maxDegrees <= 0 turns all the way.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

// Facing along direction with the world's up kept up; fallback when the
// direction is too short or points straight up or down.
Quaternion FacingRotation(const Vector3& direction, const Quaternion& fallback);

// direction with its height dropped, normalised; zero when nothing is left.
Vector3 Flatten(const Vector3& direction);

}  // namespace engine
