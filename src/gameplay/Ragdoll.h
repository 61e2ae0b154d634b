// Hands a rigged figure over to physics: every body in it falls freely and
// every collider in it touches the world. A figure whose limbs carry bodies
// of their own is held together by joints (Rig), so a rider thrown off the
// bike lands in one piece.
#pragma once

namespace engine {
class GameObject;
}

namespace Ragdoll {

// Covers root itself and everything below it, hidden parts included.
void GoLimp(engine::GameObject* root);

// Ties every body below root to the nearest body above it with a ball joint
// at the limb's own origin (its shoulder, hip or neck), bending at most
// swingLimit degrees (0: freely). A limb that has a joint already keeps it.
void Rig(engine::GameObject* root, float swingLimit = 0);

}  // namespace Ragdoll
