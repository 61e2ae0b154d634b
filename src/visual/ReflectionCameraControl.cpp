/*
 * Brackets its camera's render with the global cull flag: set before, cleared after, and cleared
 * on destruction too, so that later cameras do not inherit it.
 */
#include "visual/ReflectionCameraControl.h"

#include "platform/engine/GameObject.h"
#include "visual/MirrorReflection.h"

namespace visual {

void ReflectionCameraControl::OnPreRender() { engine::GL::invertCulling = true; }

void ReflectionCameraControl::OnPostRender() {
  if (auto* camera = gameObject()->GetComponent<engine::Camera>())
    camera->targetTexture = MirrorReflection::m_ReflectionTexture;
  engine::GL::invertCulling = false;
}

void ReflectionCameraControl::OnDestroy() { engine::GL::invertCulling = false; }

}  // namespace visual
