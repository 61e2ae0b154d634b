// Hands a rigged figure over to physics: every body in it falls freely and
// every collider in it touches the world.
#pragma once

namespace engine {
class GameObject;
}

namespace Ragdoll {

// Covers root itself and everything below it, hidden parts included.
void GoLimp(engine::GameObject* root);

}  // namespace Ragdoll
