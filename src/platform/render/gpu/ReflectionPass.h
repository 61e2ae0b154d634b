// Surfaces drawn by their material's own shader (the ocean), and the mirror
// cameras they reflect. Before the main pass each camera whose texture a
// surface's material reflects ("_ReflectionTex") draws the scene into its
// own picture through its set view and projection; after the main camera's
// scene the surfaces are drawn over it in the variant their shader's detail
// limit picks. Destroying a render texture frees its picture at once.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/gpu/OceanShader.h"
#include "platform/render/gpu/RenderTarget.h"
#include "platform/render/gpu/SceneRenderer.h"

namespace engine {

class Material;
class Texture2D;

class ReflectionPass {
 public:
  static std::unique_ptr<ReflectionPass> Create(std::string& why);
  ~ReflectionPass();
  ReflectionPass(const ReflectionPass&) = delete;
  ReflectionPass& operator=(const ReflectionPass&) = delete;

  // Once a frame, before the passes.
  void Collect();
  // No farther than drawDistance, the main camera's reach, with the sky behind.
  void DrawMirrors(SceneRenderer& scene, float drawDistance);
  // Into the main camera's picture, after its scene.
  void DrawSurfaces(const ScenePass& pass);

 private:
  struct Surface {
    Matrix4 model;
    Vector3 scale;
    Color color;
    int layer;
    std::shared_ptr<Material> material;
  };
  ReflectionPass() = default;
  void MakeGrid();
  bool Reflected(const Texture2D* texture) const;
  void DrawSurface(const Surface& surface, const ScenePass& pass);

  std::unique_ptr<OceanShader> ocean_;
  unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  int indexCount_ = 0;
  std::unordered_map<const Texture2D*, std::unique_ptr<RenderTarget>> pictures_;
  std::vector<Surface> surfaces_;
};

}  // namespace engine
