// Draws the enabled MeshRenderers of the loaded scenes: one directional
// light, fog towards the far distance and, when a pass brings a shadow map,
// the light's shadows. Meshes are gathered once a frame (Collect) and each
// pass (a camera, the light) draws only what it can see.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/DrawFilter.h"
#include "platform/render/LightSpace.h"
#include "platform/render/ViewVolume.h"
#include "platform/render/WorldMesh.h"
#include "platform/render/gpu/GpuMesh.h"
#include "platform/render/gpu/ShaderProgram.h"

namespace engine {

class ShadowMap;

// One camera's draw into the bound framebuffer and viewport.
struct ScenePass {
  ViewVolume eye;
  uint32_t layers = 0xffffffffu;  // Camera::cullingMask
  float heightPixels = 720;       // of the picture drawn into
  bool fog = true;                // towards eye.farPlane
  Matrix4 band{1};                // ScreenRows when only some rows are drawn
  // Both set: shadows reach shadowDistance from the eye.
  const ShadowMap* shadows = nullptr;
  const LightSpace* light = nullptr;
  float shadowDistance = 0;
  // Set: the view and projection code gave the camera (a mirror's), used
  // instead of eye's; eye still culls.
  std::optional<Matrix4> viewProjection;
  bool invertCulling = false;  // a mirrored view turns the winding round
};

class SceneRenderer {
 public:
  static constexpr Color kSky{0.55f, 0.72f, 0.90f, 1};
  // Unit vector from the ground to the sun.
  static Vector3 TowardsLight();

  // Compiles the shaders and uploads every primitive mesh; nullptr (reason in
  // why) when a shader does not build.
  static std::unique_ptr<SceneRenderer> Create(std::string& why);

  // Gathers every enabled mesh of the current engine; once a frame, before
  // the passes.
  void Collect();
  // Returns the number of meshes drawn.
  size_t Draw(const ScenePass& pass);
  // The shadow casters of the light's box on the given layers, between
  // ShadowMap Begin and End.
  size_t DrawCasters(const LightSpace& light, int mapSize, uint32_t layers);
  // One shape of each kind at the origin in place of the scene, for drawing
  // through every program and state before the first frame (the driver
  // builds its shader variants at the first draw, a stall mid-play).
  void CollectWarmUpSet();

 private:
  struct Keyed {
    float key;     // squared distance from the eye
    size_t index;  // into the world mesh
  };
  SceneRenderer() = default;
  // eye: sorted by distance from it; none (the light's pass) unsorted.
  size_t DrawFiltered(const DrawFilter& filter, const Vector3* eye);
  void DrawSorted(std::vector<Keyed>& order, bool sort, bool farthestFirst);
  void SetUniforms(const ShaderProgram& shader, const ScenePass& pass) const;

  std::unique_ptr<ShaderProgram> lit_, shadowed_;
  std::unique_ptr<GpuMesh> mesh_;
  WorldMesh world_;
  std::vector<Keyed> opaque_, seeThrough_;  // reused each pass
  std::vector<uint32_t> triangles_;
};

}  // namespace engine
