// Surfaces drawn by their material's own shader (the ocean), and the mirror
// cameras they reflect. Before the main pass each camera whose texture a
// surface's material reflects ("_ReflectionTex") draws the scene into its
// own picture through its set view and projection; after the main camera's
// scene the surfaces are drawn over it in the variant their shader's detail
// limit picks. A mirror is drawn only while its surface is in the main
// camera's view and some pixel of the surfaces showed in the last frame (an
// occlusion query: a sea behind the town's blocks costs nothing). Destroying
// a render texture frees its picture at once. Each of the ocean's programs is
// built the first frame a surface draws with it.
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
  static std::unique_ptr<ReflectionPass> Create();
  ~ReflectionPass();
  ReflectionPass(const ReflectionPass&) = delete;
  ReflectionPass& operator=(const ReflectionPass&) = delete;

  // Once a frame, before the passes.
  void Collect();
  // The mirrors of the surfaces the main camera's view (its eye and layers;
  // none without a camera) takes in, no farther than it reaches, the sky behind.
  void DrawMirrors(SceneRenderer& scene, const ScenePass* mainView);
  // A mirror's picture (some surface's "_ReflectionTex"): this pass draws it.
  bool Mirrors(const Texture2D* texture) const;
  // Into the main camera's picture, after its scene.
  void DrawSurfaces(const ScenePass& pass);

 private:
  struct Surface {
    Matrix4 model;
    Vector3 scale;
    Vector3 min, max;  // the world box the surface and its waves fill
    Color color;
    int layer;
    std::shared_ptr<Material> material;
  };
  ReflectionPass() = default;
  void MakeOcean();
  void MakeGrid();
  bool Reflected(const Texture2D* texture, const ScenePass& mainView) const;
  void DrawSurface(const Surface& surface, const ScenePass& pass);

  // Whether any pixel of the surfaces passed the depth test when last drawn.
  void ReadSurfacesSeen();

  std::unique_ptr<OceanShader> ocean_;
  unsigned seenQuery_ = 0;
  bool queryPending_ = false;
  bool surfacesSeen_ = false;  // until a frame shows one
  unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  int indexCount_ = 0;
  std::unordered_map<const Texture2D*, std::unique_ptr<RenderTarget>> pictures_;
  std::vector<Surface> surfaces_;
};

}  // namespace engine
