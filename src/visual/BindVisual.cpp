/*
 * Makes the water scene's components known to the engine's registry by name, with the members that
 * can be reached by name. BindVisualTypes() registers each class together with a binder function
 * that lists its members. The names are plain strings, so renaming a C++ member does not change
 * them.
 */
#include "visual/BindVisual.h"

#include "platform/engine/Reflection.h"
#include "visual/FrameCount.h"
#include "visual/FreeCamera.h"
#include "visual/MirrorReflection.h"
#include "visual/ReflectionCameraControl.h"
#include "visual/ReflectionQuality.h"

namespace visual {

namespace {

void BindMirrorReflection(engine::ClassBinder<MirrorReflection>& b) {
  b.StaticProperty("instance", &MirrorReflection::instance);
  // Static and held by a shared pointer, so the getter hands out the raw pointer, which is null
  // until a mirror has created the texture and again after it is released.
  b.StaticProperty("m_ReflectionTexture", [] { return MirrorReflection::m_ReflectionTexture.get(); });
  b.Field("m_TextureSize", &MirrorReflection::m_TextureSize);
  b.Field("m_ClipPlaneOffset", &MirrorReflection::m_ClipPlaneOffset);
  // Layer bits as a signed number, as the camera's mask reads.
  b.Property(
      "m_ReflectLayers", [](MirrorReflection& self) { return static_cast<int>(self.m_ReflectLayers); },
      [](MirrorReflection& self, int mask) { self.m_ReflectLayers = static_cast<uint32_t>(mask); });
  // Read-only because the mirror creates this camera and destroys it in OnDisable(); a camera put
  // in from outside would be destroyed with it.
  b.Field("m_ReflectionCamera", &MirrorReflection::m_ReflectionCamera, engine::Access::ReadOnly);
  // Has a getter and no setter, so the material can be read by name but not replaced.
  b.Property("oceanMaterial", [](MirrorReflection& self) { return self.oceanMaterial.get(); });
  b.Field("cam", &MirrorReflection::cam);
  b.Field("enableMirrorReflection", &MirrorReflection::enableMirrorReflection);
  b.Field("alpha", &MirrorReflection::alpha);
  b.StaticOp("sgn", &MirrorReflection::sgn);
}

void BindFrameCount(engine::ClassBinder<FrameCount>& b) {
  b.Field("directLight", &FrameCount::directLight);
  b.Field("mirrorReflection", &FrameCount::mirrorReflection);
  b.Property("oceanMat", [](FrameCount& self) { return self.oceanMat.get(); });
  b.Field("frameCount", &FrameCount::frameCount);
  b.Field("lastFrameCount", &FrameCount::lastFrameCount);
  // Bound under the field's own spelling, which lookups by name must match exactly.
  b.Field("currenFrameCount", &FrameCount::currenFrameCount);
  b.Field("intevalTime", &FrameCount::intevalTime);
  b.Field("lightColor", &FrameCount::lightColor);
  b.Field("reflectionIntensity", &FrameCount::reflectionIntensity);
  b.Field("shoreLineIntensity", &FrameCount::shoreLineIntensity);
  b.Field("alpha", &FrameCount::alpha);
  b.Op("GetFrameCount", &FrameCount::GetFrameCount);
}

}  // namespace

// Has to run before anything looks these classes up by name.
void BindVisualTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<MirrorReflection>("MirrorReflection", BindMirrorReflection);
  // The empty binder registers the class name alone, with no members to reach.
  registry.Class<ReflectionCameraControl>("ReflectionCameraControl", [](engine::ClassBinder<ReflectionCameraControl>&) {});
  registry.Class<ReflectionQuality>("ReflectionQuality", [](engine::ClassBinder<ReflectionQuality>& b) {
    b.Field("mirror", &ReflectionQuality::mirror);
    // Read-only, so it can be inspected but not set through the registry.
    b.Field("appliedLevel", &ReflectionQuality::appliedLevel, engine::Access::ReadOnly);
  });
  registry.Class<FrameCount>("FrameCount", BindFrameCount);
  registry.Class<FreeCamera>("FreeCamera", [](engine::ClassBinder<FreeCamera>& b) {
    b.Field("moveSpeed", &FreeCamera::moveSpeed);
    b.Field("turnSpeed", &FreeCamera::turnSpeed);
  });
}

}  // namespace visual
