/*
 * Finds the main light by a fresh scan of the live components at each call; without a current
 * engine there is none.
 */
#include "platform/render/Light.h"

#include "platform/engine/Engine.h"

namespace engine {

Light* Light::MainDirectional() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  for (Component* component : engine->LiveComponents())
    if (auto* light = dynamic_cast<Light*>(component);
        light && light->type == LightType::Directional && light->isActiveAndEnabled())
      return light;
  return nullptr;
}

}  // namespace engine
