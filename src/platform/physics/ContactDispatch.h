// Delivers contact messages the way the physics step does: to every
// component of both objects, disabled ones too, each side hearing about the
// other; when a collider sits on a child of its rigid body, the body's object
// hears as well. An object being destroyed hears nothing. The physics world
// and the scenario runner's contact commands both feed contacts through here.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

// Where and how two solids touch, as the first collider sees it.
struct SolidContact {
  Vector3 relativeVelocity{0, 0, 0};  // first minus second
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};  // from the second towards the first
};

namespace ContactDispatch {
void Trigger(ContactPhase phase, Collider& volume, Collider& other);
void Solid(ContactPhase phase, Collider& a, Collider& b, const Vector3& relativeVelocity = {0, 0, 0});
void Solid(ContactPhase phase, Collider& a, Collider& b, const SolidContact& contact);
}  // namespace ContactDispatch

}  // namespace engine
