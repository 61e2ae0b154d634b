// How a body moves in one step, apart from contacts, which Bullet solves:
// its settings applied to Bullet, moves made by code, forces, gravity and
// drag integrated with the game's formulas, constraints, and the result
// written back to the component and its transform.
#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodyRecord.h"

namespace engine::bullet {

// Mass, inertia (zero about frozen axes), kinematic flag and position locks.
void ApplySettings(BodyRecord& record, const Rigidbody& body);
// Brings Bullet's pose in line with MovePosition/MoveRotation and with
// transform changes made by code: kinematic bodies sweep (and push), others
// are placed.
void FollowCode(BodyRecord& record, Rigidbody& body);
// Velocity for this step: forces, gravity, drag and constraints; kinematic
// bodies only drop what was asked of them.
void Integrate(BodyRecord& record, Rigidbody& body, float dt, const Vector3& gravity);
// Pose and velocities after the step, to the transform and the component;
// the caller reads record.pose back once every body is written.
void WriteBack(BodyRecord& record, Rigidbody& body);

}  // namespace engine::bullet
