#include "visual/ReflectionQuality.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace visual {

void ReflectionQuality::Start() {
  if (!mirror) mirror = gameObject()->GetComponent<MirrorReflection>();
  Update();
}

void ReflectionQuality::Update() {
  const int level = engine::QualitySettings::GetQualityLevel();
  if (level == appliedLevel || !mirror) return;
  appliedLevel = level;
  Apply(*mirror, engine::QualitySettings::current().reflectionSize);
}

void ReflectionQuality::Apply(MirrorReflection& mirror, int reflectionSize) {
  mirror.enableMirrorReflection = reflectionSize > 0;
  if (reflectionSize <= 0 || reflectionSize == mirror.m_TextureSize) return;
  mirror.m_TextureSize = reflectionSize;
  // The picture is made at the size the mirror had; turning the mirror off
  // and on drops it, and the next frame makes it anew.
  if (MirrorReflection::m_ReflectionTexture && mirror.enabled()) {
    mirror.SetEnabled(false);
    mirror.SetEnabled(true);
  }
}

}  // namespace visual
