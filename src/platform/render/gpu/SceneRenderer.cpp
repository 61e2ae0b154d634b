#include "platform/render/gpu/SceneRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/gpu/ShadowMap.h"

namespace engine {

namespace {

// One source for both programs: SHADOWS adds the light's depth comparison.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform highp vec3 uTowardsLight;  // one precision for both stages, as ES asks
out vec3 vNormal;
out vec4 vColor;
out highp vec3 vWorld;
#ifdef SHADOWS
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out highp vec3 vShadowCoord;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = mat3(aModel) * aNormal;
  vColor = aColor;
  vWorld = world.xyz;
#ifdef SHADOWS
  // Looked up a little off the surface, on its sunny side: a cheaper cure
  // for self-shadowing than a larger depth bias, and no floating shadows.
  vec3 normal = normalize(vNormal);
  vec3 lookup = world.xyz + normal * (sign(dot(normal, uTowardsLight)) * uNormalOffset);
  vec4 light = uLightViewProjection * vec4(lookup, 1.0);
  vShadowCoord = light.xyz * 0.5 + 0.5;
#endif
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
// The distance is taken per fragment: interpolated from the corners of a
// large ground plane it would put the whole plane in the fog.
in highp vec3 vWorld;
uniform highp vec3 uCameraPosition;
uniform highp vec3 uTowardsLight;  // one precision for both stages, as ES asks
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec2 uShadowFade;
in highp vec3 vShadowCoord;
// Two hardware-filtered taps half a texel apart: soft edges for two lookups.
float Sunlit(float eyeDistance) {
  highp vec3 offset = vec3(0.5 * uShadowTexel, 0.5 * uShadowTexel, 0.0);
  float lit = 0.5 * (texture(uShadowMap, vShadowCoord + offset) + texture(uShadowMap, vShadowCoord - offset));
  float fade = clamp((eyeDistance - uShadowFade.x) / (uShadowFade.y - uShadowFade.x), 0.0, 1.0);
  return mix(lit, 1.0, fade);
}
#else
float Sunlit(float eyeDistance) { return 1.0; }
#endif
void main() {
  highp float eyeDistance = length(vWorld - uCameraPosition);
  vec3 normal = normalize(vNormal);
  // Both faces lit alike: the meshes are drawn without culling.
  float diffuse = abs(dot(normal, uTowardsLight)) * Sunlit(eyeDistance);
  vec3 lit = vColor.rgb * (0.35 + 0.65 * diffuse);
  float fog = clamp((eyeDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  outColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

constexpr const char* kShadowsDefine = "#define SHADOWS 1\n";
constexpr float kNoFog = 1e9f;

std::unique_ptr<ShaderProgram> BuildScene(bool shadows, std::string& why) {
  const std::string prefix = shadows ? kShadowsDefine : "";
  return ShaderProgram::Build(prefix + kVertexShader, prefix + kFragmentShader, why);
}

}  // namespace

Vector3 SceneRenderer::TowardsLight() { return glm::normalize(Vector3(0.4f, 1.0f, -0.3f)); }

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& why) {
  auto renderer = std::unique_ptr<SceneRenderer>(new SceneRenderer());
  renderer->lit_ = BuildScene(false, why);
  if (renderer->lit_) renderer->shadowed_ = BuildScene(true, why);
  if (!renderer->shadowed_) return nullptr;
  for (int shape = 0; shape < kShapeCount; ++shape)
    renderer->meshes_[shape] = std::make_unique<GpuMesh>(BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape)));
  return renderer;
}

void SceneRenderer::Collect() {
  for (auto& list : instances_) list.clear();
  for (auto& list : placed_) list.clear();
  for (const auto& object : Engine::Current().objects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
    const auto* mesh = object->GetComponent<MeshRenderer>();
    if (!mesh || !mesh->enabled()) continue;
    const auto shape = static_cast<size_t>(mesh->shape);
    const Matrix4 model = object->transform()->localToWorldMatrix();
    instances_[shape].push_back({model, mesh->color});
    placed_[shape].push_back({SphereAround(mesh->shape, model), object->layer()});
  }
}

size_t SceneRenderer::DrawFiltered(const DrawFilter& filter) {
  size_t drawn = 0;
  for (size_t shape = 0; shape < kShapeCount; ++shape) {
    auto& kept = passInstances_[shape];
    kept.clear();
    for (size_t i = 0; i < instances_[shape].size(); ++i)
      if (filter.Keeps(placed_[shape][i].bounds, placed_[shape][i].layer)) kept.push_back(instances_[shape][i]);
    meshes_[shape]->DrawInstances(kept);
    drawn += kept.size();
  }
  return drawn;
}

void SceneRenderer::SetUniforms(const ShaderProgram& shader, const ScenePass& pass) const {
  const Matrix4 viewProjection = pass.eye.ViewProjection();
  const Vector3 towardsLight = TowardsLight();
  glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(shader.Uniform("uCameraPosition"), 1, glm::value_ptr(pass.eye.position));
  glUniform3fv(shader.Uniform("uTowardsLight"), 1, glm::value_ptr(towardsLight));
  glUniform3f(shader.Uniform("uFogColor"), kSky.r, kSky.g, kSky.b);
  const float far = pass.eye.farPlane;
  if (pass.fog)
    glUniform2f(shader.Uniform("uFogRange"), far * 0.6f, far);
  else
    glUniform2f(shader.Uniform("uFogRange"), kNoFog, 2 * kNoFog);
  if (&shader != shadowed_.get()) return;
  glUniformMatrix4fv(shader.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(pass.light->viewProjection));
  const float texel = 1.0f / static_cast<float>(pass.shadows->size());
  glUniform1f(shader.Uniform("uShadowTexel"), texel);
  glUniform1f(shader.Uniform("uNormalOffset"), 1.5f * 2 * pass.light->radius * texel);
  glUniform2f(shader.Uniform("uShadowFade"), pass.shadowDistance * 0.8f, pass.shadowDistance);
  glUniform1i(shader.Uniform("uShadowMap"), 1);
  pass.shadows->BindTexture(1);
}

size_t SceneRenderer::Draw(const ScenePass& pass) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const bool shadows = pass.shadows && pass.light;
  const ShaderProgram& shader = shadows ? *shadowed_ : *lit_;
  shader.Use();
  SetUniforms(shader, pass);
  const size_t drawn = DrawFiltered(DrawFilter::ForCamera(pass.eye, pass.layers, pass.heightPixels));
  glDisable(GL_DEPTH_TEST);
  return drawn;
}

size_t SceneRenderer::DrawCasters(const LightSpace& light, int mapSize, uint32_t layers) {
  return DrawFiltered(DrawFilter::ForLight(light, mapSize, layers));
}

void SceneRenderer::CollectWarmUpSet() {
  for (auto& list : instances_) list.clear();
  for (auto& list : placed_) list.clear();
  for (size_t shape = 0; shape < kShapeCount; ++shape) {
    instances_[shape].push_back({Matrix4(1), kSky});
    placed_[shape].push_back({{Vector3(0), 1}, 0});
  }
}

}  // namespace engine
