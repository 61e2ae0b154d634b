// Delivers contact messages the way the physics step does: to every
// component of both objects, disabled ones too, each side hearing about the
// other. The physics world and the scenario runner's contact commands both
// feed contacts through here.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

namespace ContactDispatch {
void Trigger(ContactPhase phase, Collider& volume, Collider& other);
void Solid(ContactPhase phase, Collider& a, Collider& b, const Vector3& relativeVelocity = {0, 0, 0});
}  // namespace ContactDispatch

}  // namespace engine
