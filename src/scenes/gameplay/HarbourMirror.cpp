#include "scenes/gameplay/HarbourMirror.h"

#include "platform/kits/Camera.h"
#include "scenes/city/WaterfrontObjects.h"
#include "visual/MirrorReflection.h"
#include "visual/ReflectionQuality.h"

namespace scenes {

engine::GameObject* BuildHarbour(const CityLayout& city, engine::GameObject* mainCamera) {
  const WaterfrontObjects front = BuildWaterfrontObjects(city);
  if (!front.sea) return front.root;
  auto* mirror = front.sea->AddComponent<visual::MirrorReflection>();
  if (auto* camera = mainCamera ? mainCamera->GetComponent<engine::Camera>() : nullptr) {
    mirror->cam = camera;
    // What the rider sees, so the map's own shapes stay out of the sea.
    mirror->m_ReflectLayers = camera->cullingMask;
  }
  front.sea->AddComponent<visual::ReflectionQuality>()->mirror = mirror;
  return front.root;
}

}  // namespace scenes
