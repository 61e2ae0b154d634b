#include "platform/kits/Camera.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

template <typename Visit>
void ForEachLiveCamera(Visit visit) {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return;
  for (Component* component : engine->LiveComponents()) {
    auto* camera = dynamic_cast<Camera*>(component);
    if (camera && camera->isActiveAndEnabled() && !visit(camera)) return;
  }
}

}  // namespace

bool Camera::Draws(int layer) const { return layer >= 0 && layer < kLayerCount && (cullingMask >> layer & 1u) != 0; }

Camera* Camera::main() {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  ForEachLiveCamera([&](Camera* camera) {
    if (camera->targetTexture) return true;
    if (camera->gameObject()->CompareTag("MainCamera")) {
      tagged = camera;
      return false;
    }
    if (!first) first = camera;
    return true;
  });
  return tagged ? tagged : first;
}

std::vector<Camera*> Camera::TextureCameras() {
  std::vector<Camera*> found;
  ForEachLiveCamera([&](Camera* camera) {
    if (camera->targetTexture) found.push_back(camera);
    return true;
  });
  return found;
}

}  // namespace engine
