// Draws every enabled MeshRenderer of the loaded scenes through
// Camera::main(): one directional light, fog towards the far distance.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gpu/GpuMesh.h"
#include "platform/render/gpu/ShaderProgram.h"

namespace engine {

class Camera;

class SceneRenderer {
 public:
  static constexpr Color kSky{0.55f, 0.72f, 0.90f, 1};

  // Compiles the shader and uploads every primitive mesh; nullptr (reason in
  // why) when the shader does not build.
  static std::unique_ptr<SceneRenderer> Create(std::string& why);

  // Into the current viewport, whose width / height is aspect. Returns the
  // number of meshes drawn (0 without a camera).
  size_t Draw(float aspect);

 private:
  static constexpr int kShapeCount = 5;
  SceneRenderer() = default;
  void CollectInstances();
  void SetUniforms(const Camera& camera, float aspect);

  std::unique_ptr<ShaderProgram> shader_;
  std::array<std::unique_ptr<GpuMesh>, kShapeCount> meshes_;
  std::array<std::vector<MeshInstance>, kShapeCount> instances_;
};

}  // namespace engine
