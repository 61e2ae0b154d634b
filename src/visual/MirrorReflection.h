// A flat surface (the ocean) that reflects the world: each frame a hidden
// camera mirrored at the surface's plane, with an oblique projection whose
// near plane is the surface, renders into a shared texture that the
// surface's material looks up by screen position. Also steers the
// material's detail level and opacity.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/kits/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/RenderTexture.h"

namespace visual {

class MirrorReflection : public engine::Component {
 public:
  static constexpr uint32_t kLeftOutLayerBit = 1u << 4;  // layer 4 never shows in a reflection

  int m_TextureSize = 512;
  float m_ClipPlaneOffset = 0.1f;
  uint32_t m_ReflectLayers = engine::Camera::kEverything;
  engine::Ref<engine::Camera> m_ReflectionCamera;
  static std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;  // one for every mirror
  std::shared_ptr<engine::Material> oceanMaterial;
  engine::Ref<engine::Camera> cam;
  bool enableMirrorReflection = true;
  float alpha = 1;
  static engine::Ref<MirrorReflection> _instance;

  // The stored mirror, else the first one in the loaded scenes.
  static MirrorReflection* instance();

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  static void CalculateReflectionMatrix(engine::Matrix4& reflectionMat, const engine::Vector4& plane);
  engine::Vector4 CameraSpacePlane(const engine::Camera& camera, const engine::Vector3& pos,
                                   const engine::Vector3& normal, float sideSign) const;
  static void CalculateObliqueMatrix(engine::Matrix4& projection, const engine::Vector4& clipPlane);
  void UpdateCameraModes(const engine::Camera* src, engine::Camera* dest) const;
  void CreateMirrorObjects(const engine::Camera* currentCamera, engine::Camera*& reflectionCamera);
  static float sgn(float a);

  static void ResetStatics();

 private:
  void SteerDetailLevel();
  void MirrorInto(const engine::Camera& source, engine::Camera& reflection);
};

}  // namespace visual
