// A camera's lens: field of view, clipping distances, the layers it sees and
// where its picture goes. The desktop renderer draws the screen through
// Camera::main() and each camera with a target texture into that texture;
// headless, the values are only kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/RenderTexture.h"

namespace engine {

class Material;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Components on a camera's object told just before and just after that
// camera renders (headless too: the camera pass runs their hooks each frame).
class CameraRenderListener {
 public:
  virtual ~CameraRenderListener() = default;
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
};

// The sky a camera clears to when its clear flags say Skybox.
class Skybox : public Component {
 public:
  std::shared_ptr<Material> material;
};

// Render state shared by every camera: set, the renderer swaps front and
// back faces (a mirrored view turns every triangle's winding round).
struct GL {
  static bool invertCulling;
};

class Camera : public Component {
 public:
  static constexpr uint32_t kEverything = 0xffffffffu;

  // Every camera is listed while it exists, so that finding the cameras
  // never walks all of a scene's components (a town has thousands).
  Camera();
  Camera(const Camera& other);  // a copy (an instantiated object's) is listed too
  ~Camera() override;

  float depth = 0;  // lower renders first
  float aspect = 16.0f / 9.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};

  // View and projection: from the object's pose and the lens, unless code
  // set them (a mirrored view, an oblique projection) until the matching Reset.
  Matrix4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4& matrix) { worldToCamera_ = matrix; }
  void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
  Matrix4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4& matrix) { projection_ = matrix; }
  void ResetProjectionMatrix() { projection_.reset(); }

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  uint32_t cullingMask = kEverything;  // bit n set: objects on layer n are drawn
  // Set: the camera draws into this texture, never onto the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  // Whether objects on that layer (0..31) show through this camera.
  bool Draws(int layer) const;

  // The first enabled screen camera (no target texture) in an active object
  // tagged "MainCamera", else the first enabled screen camera at all;
  // nullptr when there is none.
  static Camera* main();
  // Enabled cameras on active objects that draw into a texture, in scene order.
  static std::vector<Camera*> TextureCameras();
  // Enabled cameras on active objects, lower depth first (ties in scene order).
  static std::vector<Camera*> AllByDepth();

  // One render of this camera: the listeners' OnPreRender, draw, their OnPostRender.
  void Render(const std::function<void(Camera&)>& draw);

 private:
  std::optional<Matrix4> worldToCamera_;
  std::optional<Matrix4> projection_;
};

}  // namespace engine
