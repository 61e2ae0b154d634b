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
  bool sky = false;               // the sky's gradient where nothing opaque is drawn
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

// The light and air of the scene (docs/art-style.md; the same colours as the
// game's palette, which the engine cannot see).
struct SceneLook {
  Color sun{1.0f, 0.945f, 0.839f, 1};         // kSun
  Color skyLight{0.749f, 0.851f, 0.949f, 1};  // kSkyLight, from above
  Color shadow{0.357f, 0.416f, 0.549f, 1};    // kShadow, the sky light from below
  Color skyZenith{0.31f, 0.608f, 0.878f, 1};  // kSkyZenith
  Color skyHorizon{0.812f, 0.902f, 0.961f, 1};  // kSkyHorizon
  float sunStrength = 0.55f;
  float skyStrength = 0.78f;
  float fogStart = 0.3f;  // of the far plane's distance
};

class SceneRenderer {
 public:
  // The clear colour where no sky is drawn: the horizon's.
  static constexpr Color kSky{0.812f, 0.902f, 0.961f, 1};
  // Unit vector from the ground to the sun.
  static Vector3 TowardsLight();

  // Compiles the shaders and uploads every primitive mesh; nullptr (reason in
  // why) when a shader does not build.
  static std::unique_ptr<SceneRenderer> Create(std::string& why);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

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
  // sky: the pass whose sky is drawn after the opaque shapes; none, no sky.
  size_t DrawFiltered(const DrawFilter& filter, const Vector3* eye, const ScenePass* sky);
  void DrawSky(const ScenePass& pass);
  void SetGlow(const ScenePass& pass, bool on);
  void DrawSorted(std::vector<Keyed>& order, bool sort, bool farthestFirst);
  void SetUniforms(const ShaderProgram& shader, const ScenePass& pass) const;

  std::unique_ptr<ShaderProgram> lit_, shadowed_, sky_;
  const ShaderProgram* scene_ = nullptr;  // the program of the pass being drawn
  unsigned skyVertexArray_ = 0;
  SceneLook look_;
  std::unique_ptr<GpuMesh> mesh_;
  WorldMesh world_;
  std::vector<Keyed> opaque_, seeThrough_, glowing_;  // reused each pass
  std::vector<uint32_t> triangles_;
  std::vector<uint32_t> fixedTriangles_;
};

}  // namespace engine
