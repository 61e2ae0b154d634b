// Registers the physics components with the reflection registry.
#pragma once

namespace engine {

// Binds Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider,
// Joint and ForceMode. Safe to call more than once.
void BindPhysicsTypes();

}  // namespace engine
