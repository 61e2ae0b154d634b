#include "platform/render/gpu/SceneRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec4 vColor;
out float vDistance;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = mat3(aModel) * aNormal;
  vColor = aColor;
  vDistance = distance(world.xyz, uCameraPosition);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
in float vDistance;
uniform vec3 uTowardsLight;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
  vec3 normal = normalize(vNormal);
  // Both faces lit alike: the meshes are drawn without culling.
  float diffuse = abs(dot(normal, uTowardsLight));
  vec3 lit = vColor.rgb * (0.35 + 0.65 * diffuse);
  float fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  outColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

// The engine's world is left-handed (z forward); GL's camera looks down -z.
Matrix4 ViewMatrix(const Transform& eye) {
  const Matrix4 world = glm::translate(Matrix4(1), eye.position()) * glm::mat4_cast(eye.rotation());
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

float FarDistance(const Camera& camera) {
  return std::min(camera.farClipPlane, QualitySettings::current().drawDistance);
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& why) {
  auto renderer = std::unique_ptr<SceneRenderer>(new SceneRenderer());
  renderer->shader_ = ShaderProgram::Build(kVertexShader, kFragmentShader, why);
  if (!renderer->shader_) return nullptr;
  for (int shape = 0; shape < kShapeCount; ++shape)
    renderer->meshes_[shape] = std::make_unique<GpuMesh>(BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape)));
  return renderer;
}

void SceneRenderer::CollectInstances() {
  for (auto& list : instances_) list.clear();
  for (const auto& object : Engine::Current().objects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
    const auto* mesh = object->GetComponent<MeshRenderer>();
    if (!mesh || !mesh->enabled()) continue;
    instances_[static_cast<int>(mesh->shape)].push_back({object->transform()->localToWorldMatrix(), mesh->color});
  }
}

void SceneRenderer::SetUniforms(const Camera& camera, float aspect) {
  const Transform& eye = *camera.gameObject()->transform();
  const float farPlane = FarDistance(camera);
  const Matrix4 projection =
      glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, farPlane);
  const Matrix4 viewProjection = projection * ViewMatrix(eye);
  const Vector3 towardsLight = glm::normalize(Vector3(0.4f, 1.0f, -0.3f));
  glUniformMatrix4fv(shader_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const Vector3 eyePosition = eye.position();
  glUniform3fv(shader_->Uniform("uCameraPosition"), 1, glm::value_ptr(eyePosition));
  glUniform3fv(shader_->Uniform("uTowardsLight"), 1, glm::value_ptr(towardsLight));
  glUniform3f(shader_->Uniform("uFogColor"), kSky.r, kSky.g, kSky.b);
  glUniform2f(shader_->Uniform("uFogRange"), farPlane * 0.6f, farPlane);
}

size_t SceneRenderer::Draw(float aspect) {
  const Camera* camera = Camera::main();
  if (!camera) return 0;
  CollectInstances();
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  shader_->Use();
  SetUniforms(*camera, aspect);
  size_t drawn = 0;
  for (int shape = 0; shape < kShapeCount; ++shape) {
    meshes_[shape]->DrawInstances(instances_[shape]);
    drawn += instances_[shape].size();
  }
  glDisable(GL_DEPTH_TEST);
  return drawn;
}

}  // namespace engine
