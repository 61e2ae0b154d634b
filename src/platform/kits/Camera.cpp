/*
 * Keeps one list of the cameras in existence and answers from it which camera owns the screen,
 * which draw into textures and in what order they render. Constructors add to the list and the
 * destructor removes, and the queries share one filter for engine, destruction and enabled state.
 * Matrices are worked out on each call from the pose and lens unless an override is held.
 */
#include "platform/kits/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

// Every camera that exists, in the order they were made.
std::vector<Camera*>& AllCameras() {
  // Built on first use, so the list exists before the first camera joins it, whatever the order of
  // static initialization.
  static std::vector<Camera*> cameras;
  return cameras;
}

// The current engine's enabled cameras on active objects, in the order they
// were made; visit returns false to stop.
template <typename Visit>
void ForEachLiveCamera(Visit visit) {
  const Engine* engine = Engine::TryCurrent();
  if (!engine) return;
  for (Camera* camera : AllCameras()) {  // the visits here only read
    const GameObject* object = camera->gameObject();
    // The list spans engines, so cameras of another engine, or on no object, are passed over here.
    if (!object || &object->engine() != engine || camera->IsDestroyed()) continue;
    if (camera->isActiveAndEnabled() && !visit(camera)) return;
  }
}

}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

// Every field of the lens; a new one belongs here too.
Camera::Camera(const Camera& other)
    : Component(other),
      depth(other.depth),
      aspect(other.aspect),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      cullingMask(other.cullingMask),
      targetTexture(other.targetTexture),
      worldToCamera_(other.worldToCamera_),
      projection_(other.projection_) {
  // The default constructor does not run for a copy; without this line the queries would miss it.
  AllCameras().push_back(this);
}

Camera::~Camera() { std::erase(AllCameras(), this); }

// The range test comes first because shifting a 32-bit mask by a negative count or by 32 and more
// is undefined. With mask 5, layer 2 gives 5 >> 2 = 1, drawn; layer 1 gives 2, whose low bit is 0,
// not drawn.
bool Camera::Draws(int layer) const { return layer >= 0 && layer < kLayerCount && (cullingMask >> layer & 1u) != 0; }

Camera* Camera::main() {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  ForEachLiveCamera([&](Camera* camera) {
    if (camera->targetTexture) return true;
    if (camera->gameObject()->CompareTag("MainCamera")) {
      tagged = camera;
      return false;
    }
    // Remembered only as a fallback: the walk goes on, since a tagged camera may come later.
    if (!first) first = camera;
    return true;
  });
  return tagged ? tagged : first;
}

std::vector<Camera*> Camera::TextureCameras() {
  std::vector<Camera*> found;
  ForEachLiveCamera([&](Camera* camera) {
    if (camera->targetTexture) found.push_back(camera);
    return true;
  });
  return found;
}

bool GL::invertCulling = false;

Matrix4 Camera::worldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  const Transform* pose = transform();
  if (!pose) return Matrix4(1);
  // The object's scale is left out, so scaling it does not stretch the view.
  const Matrix4 world = glm::translate(Matrix4(1), pose->position()) * glm::mat4_cast(pose->rotation());
  // The eye looks down -z in view space, GL's way; the world is z forward.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  if (orthographic) {
    // Size 5 at aspect 16:9 gives a view 10 high and about 17.8 wide.
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

std::vector<Camera*> Camera::AllByDepth() {
  std::vector<Camera*> found;
  ForEachLiveCamera([&](Camera* camera) {
    found.push_back(camera);
    return true;
  });
  // The sort must be stable to keep ties in creation order: A, B, C with depths 1, 0, 1 come out
  // B, A, C.
  std::stable_sort(found.begin(), found.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return found;
}

void Camera::Render(const std::function<void(Camera&)>& draw) {
  auto listeners = [this](auto hook) {
    if (!gameObject()) return;
    for (Component* component : gameObject()->AllComponents())
      if (auto* listener = dynamic_cast<CameraRenderListener*>(component); listener && component->isActiveAndEnabled())
        hook(*listener);
  };
  listeners([](CameraRenderListener& l) { l.OnPreRender(); });
  if (draw) draw(*this);
  listeners([](CameraRenderListener& l) { l.OnPostRender(); });
}

}  // namespace engine
