/*
 * Renders the scene as seen in a flat surface and gives the image to the surface's material. Each
 * LateUpdate() sets the shader detail and opacity, makes the hidden camera and texture if needed,
 * then points that camera through a view mirrored in the surface's plane. Its near plane is bent
 * onto the surface so that nothing below it shows in the reflection. The texture is static and
 * shared by all mirrors, while each mirror owns its hidden camera.
 */
#include "visual/MirrorReflection.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "visual/ReflectionCameraControl.h"

namespace visual {

using engine::Camera;
using engine::Matrix4;
using engine::Vector3;
using engine::Vector4;

std::shared_ptr<engine::RenderTexture> MirrorReflection::m_ReflectionTexture;
engine::Ref<MirrorReflection> MirrorReflection::_instance;

MirrorReflection* MirrorReflection::instance() {
  // Searches only when the cached reference is empty, so a destroyed mirror is replaced on the
  // next call.
  if (!_instance) _instance = engine::FindObjectOfType<MirrorReflection>();
  return _instance.get();
}

void MirrorReflection::ResetStatics() {
  // Released explicitly because the material was given the same shared pointer and may keep the
  // object alive.
  if (m_ReflectionTexture) m_ReflectionTexture->Release();
  m_ReflectionTexture.reset();
  _instance = nullptr;
  // Culling is global render state; put back so that an inverted setting does not carry over into
  // the next run.
  engine::GL::invertCulling = false;
}

void MirrorReflection::Awake() {
  // A material assigned beforehand wins. The fallback is the shared one, so changes reach
  // everything drawn with it.
  if (oceanMaterial) return;
  if (auto* surface = gameObject()->GetComponent<engine::MeshRenderer>()) oceanMaterial = surface->sharedMaterial;
}

float MirrorReflection::sgn(float a) {
  if (a > 0) return 1;
  if (a < 0) return -1;
  return 0;
}

void MirrorReflection::SteerDetailLevel() {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (!oceanMaterial) return;
  // Picks one of four levels: 200 for an opaque mirror, 250 for a see-through one, 100 and 150
  // with the mirror off.
  if (oceanMaterial->shader) oceanMaterial->shader->maximumLOD = (enableMirrorReflection ? 200 : 100) + (alpha < 1 ? 50 : 0);
  oceanMaterial->SetFloat("_Alpha", alpha);
}

void MirrorReflection::LateUpdate() {
  // Runs before the early returns, so opacity and detail still follow the fields when the mirror
  // is off.
  SteerDetailLevel();
  if (!enableMirrorReflection) return;
  if (!cam) cam = Camera::main();
  if (!oceanMaterial || !cam) return;

  Camera* reflection = nullptr;
  CreateMirrorObjects(cam.get(), reflection);
  // A lower depth draws earlier, so the reflection is ready when the main camera draws the
  // surface.
  reflection->depth = cam->depth - 1;
  reflection->fieldOfView = cam->fieldOfView;
  reflection->transform()->SetPosition(transform()->position());
  reflection->transform()->SetRotation(transform()->rotation());
  MirrorInto(*cam, *reflection);
}

void MirrorReflection::MirrorInto(const Camera& source, Camera& reflection) {
  const Vector3 pos = transform()->position();
  const Vector3 normal = transform()->up();
  UpdateCameraModes(&source, &reflection);

  // Plane equation dot(normal, x) + d = 0, lifted by the offset along the normal. A level surface
  // at height 2 with no offset gives d = -2.
  const float d = -glm::dot(normal, pos) - m_ClipPlaneOffset;
  Matrix4 mirror(1);
  CalculateReflectionMatrix(mirror, Vector4(normal, d));
  // The mirror is applied to world points first, then the source's view. It must be set before
  // CameraSpacePlane(), which reads this matrix back.
  reflection.SetWorldToCameraMatrix(source.worldToCameraMatrix() * mirror);

  const Vector4 clipPlane = CameraSpacePlane(reflection, pos, normal, 1.0f);
  Matrix4 projection = source.projectionMatrix();
  CalculateObliqueMatrix(projection, clipPlane);
  reflection.SetProjectionMatrix(projection);
  // The left-out layer is removed even when m_ReflectLayers includes it.
  reflection.cullingMask = m_ReflectLayers & ~kLeftOutLayerBit;

  // The pose only places the hidden object; its view is the matrix above.
  const Vector3 eye = source.transform()->position();
  reflection.transform()->SetPosition(Vector3(mirror * Vector4(eye, 1)));
  const Vector3 euler = source.transform()->eulerAngles();
  reflection.transform()->SetRotation(engine::QuaternionFromEuler(Vector3(0, euler.y, euler.z)));
  reflection.transform()->SetPosition(eye);

  // Maps clip range -1..1 to texture range 0..1: -1 gives 0 and 1 gives 1.
  const Matrix4 toTexture = glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f));
  const Vector3 scale = transform()->lossyScale();
  // Cancels the surface's scale before the view is applied; no axis may be 0.
  const Matrix4 unscale = glm::scale(Matrix4(1), Vector3(1 / scale.x, 1 / scale.y, 1 / scale.z));
  oceanMaterial->SetTexture("_ReflectionTex", m_ReflectionTexture);
  // Uses the source's own view, not the mirrored one: a surface point looks up the reflection at
  // the place where it appears on screen.
  oceanMaterial->SetMatrix("_ProjMatrix", toTexture * source.projectionMatrix() * source.worldToCameraMatrix() * unscale);
}

void MirrorReflection::OnDisable() {
  if (m_ReflectionTexture) m_ReflectionTexture->Release();
  m_ReflectionTexture.reset();
  if (m_ReflectionCamera) {
    // The object is fetched before the reference is cleared, as it is reached through it. Both
    // camera and texture are made again by the next LateUpdate() that needs them.
    engine::GameObject* object = m_ReflectionCamera->gameObject();
    m_ReflectionCamera = nullptr;
    if (auto* running = engine::Engine::TryCurrent(); running && object) running->DestroyImmediately(object);
  }
}

// glm is column-major: element (row r, column c) is m[c][r].
void MirrorReflection::CalculateReflectionMatrix(Matrix4& m, const Vector4& p) {
  // Computes x - 2 * (dot(n, x) + d) * n, so the normal in p.xyz must have length 1. With n = (0,
  // 1, 0) and d = -2, a point at height 5 lands at -5 + 4 = -1, as far below the plane as it was
  // above.
  m[0][0] = 1 - 2 * p.x * p.x;
  m[1][0] = -2 * p.x * p.y;
  m[2][0] = -2 * p.x * p.z;
  m[3][0] = -2 * p.w * p.x;
  m[0][1] = -2 * p.y * p.x;
  m[1][1] = 1 - 2 * p.y * p.y;
  m[2][1] = -2 * p.y * p.z;
  m[3][1] = -2 * p.w * p.y;
  m[0][2] = -2 * p.z * p.x;
  m[1][2] = -2 * p.z * p.y;
  m[2][2] = 1 - 2 * p.z * p.z;
  m[3][2] = -2 * p.w * p.z;
  m[0][3] = 0;
  m[1][3] = 0;
  m[2][3] = 0;
  m[3][3] = 1;
}

Vector4 MirrorReflection::CameraSpacePlane(const Camera& camera, const Vector3& pos, const Vector3& normal,
                                           float sideSign) const {
  const Vector3 offsetPos = pos + normal * m_ClipPlaneOffset;
  // The point is transformed with w = 1 and the normal with w = 0, so the camera's position moves
  // only the point. Points on the side the signed normal faces get a positive distance and are
  // kept.
  const Matrix4 m = camera.worldToCameraMatrix();
  const Vector3 cpos(m * Vector4(offsetPos, 1));
  const Vector3 cnormal = glm::normalize(Vector3(m * Vector4(normal, 0))) * sideSign;
  return Vector4(cnormal, -glm::dot(cpos, cnormal));
}

void MirrorReflection::CalculateObliqueMatrix(Matrix4& projection, const Vector4& clipPlane) {
  // The far-plane corner on the clip plane's side, taken back to camera space; a zero component
  // picks the middle of that edge.
  const Vector4 q = glm::inverse(projection) * Vector4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
  // Scaled so that dot(c, q) is 2, which makes the new far plane pass through q.
  const Vector4 c = clipPlane * (2.0f / glm::dot(clipPlane, q));
  // Replaces only the depth row. The near plane is row 3 plus row 2, which now equals c, so
  // clipping starts at the surface; x and y on screen stay the same.
  for (int column = 0; column < 4; ++column) projection[column][2] = c[column] - projection[column][3];
}

void MirrorReflection::UpdateCameraModes(const Camera* src, Camera* dest) const {
  if (!dest || !src) return;
  dest->clearFlags = src->clearFlags;
  dest->backgroundColor = src->backgroundColor;
  if (src->clearFlags == engine::CameraClearFlags::Skybox) {
    const auto* sky = src->gameObject()->GetComponent<engine::Skybox>();
    auto* mySky = dest->gameObject()->GetComponent<engine::Skybox>();
    if (mySky) {
      const bool has = sky && sky->material;
      // Without a sky on the source the copy is switched off, so an earlier sky does not linger.
      mySky->SetEnabled(has);
      if (has) mySky->material = sky->material;
    }
  }
  dest->farClipPlane = src->farClipPlane;
  dest->nearClipPlane = src->nearClipPlane;
  dest->orthographic = src->orthographic;
  dest->fieldOfView = src->fieldOfView;
  dest->aspect = src->aspect;
  dest->orthographicSize = src->orthographicSize;
}

void MirrorReflection::CreateMirrorObjects(const Camera* currentCamera, Camera*& reflectionCamera) {
  const std::string id = std::to_string(GetInstanceID());
  // The size is read only here; a changed m_TextureSize waits until the texture is released and
  // made again.
  if (!m_ReflectionTexture) {
    m_ReflectionTexture =
        std::make_shared<engine::RenderTexture>(m_TextureSize, m_TextureSize, "__MirrorReflection" + id, 16);
    m_ReflectionTexture->isPowerOfTwo = true;
    m_ReflectionTexture->dontSave = true;
  }
  reflectionCamera = m_ReflectionCamera.get();
  // The camera from an earlier frame is reused, so the objects below are built once per enabling.
  if (reflectionCamera) return;
  auto* object = engine::GameObject::Create("Mirror Refl Camera id" + id + " for " +
                                            std::to_string(currentCamera->GetInstanceID()));
  reflectionCamera = object->AddComponent<Camera>();
  object->AddComponent<engine::Skybox>();
  object->AddComponent<ReflectionCameraControl>();
  reflectionCamera->SetEnabled(true);
  object->transform()->SetPosition(transform()->position());
  object->transform()->SetRotation(transform()->rotation());
  // Remembered for later frames and so that OnDisable() can destroy its object.
  m_ReflectionCamera = reflectionCamera;
}

}  // namespace visual
