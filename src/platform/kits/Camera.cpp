#include "platform/kits/Camera.h"

#include "platform/engine/Engine.h"

namespace engine {

Camera* Camera::main() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  Camera* first = nullptr;
  for (Component* component : engine->LiveComponents()) {
    auto* camera = dynamic_cast<Camera*>(component);
    if (!camera || !camera->isActiveAndEnabled()) continue;
    if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

}  // namespace engine
