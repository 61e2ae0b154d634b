#include "platform/render/gpu/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/gpu/ShadowMap.h"

namespace engine {

namespace {

// One source for both programs: SHADOWS adds the light's depth comparison.
// Light is worked out per vertex (faces are flat, curved shapes are small)
// and fog from the eye's depth, which is exact to interpolate even across a
// ground plane whose corners are past the far plane: per pixel there is only
// the shadow lookup left, which is what a software rasteriser can afford.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;  // world
layout(location = 1) in vec3 aNormal;    // world, unit length
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uTowardsLight;
out vec4 vColor;
out float vDiffuse;
out float vDepth;
#ifdef SHADOWS
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out highp vec3 vShadowCoord;
#endif
void main() {
  vec4 world = vec4(aPosition, 1.0);
  vec3 normal = aNormal;
  float facing = dot(normal, uTowardsLight);
  vDiffuse = max(facing, 0.0);
  vColor = aColor;
#ifdef SHADOWS
  // Looked up a little off the surface: a cheaper cure for self-shadowing
  // than a larger depth bias, and no floating shadows.
  vec4 light = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);
  vShadowCoord = light.xyz * 0.5 + 0.5;
#endif
  gl_Position = uViewProjection * world;
  vDepth = gl_Position.w;
}
)";

// uFog and uShadowFade: scale and offset turning the eye's depth into 0..1.
constexpr const char* kFragmentShader = R"(
in vec4 vColor;
in float vDiffuse;
in highp float vDepth;
uniform vec3 uFogColor;
uniform highp vec2 uFog;
out vec4 outColor;
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform highp vec2 uShadowFade;
in highp vec3 vShadowCoord;
// One hardware-filtered lookup: a 2x2 blend of depth tests, soft enough.
float Sunlit() {
  float fade = clamp(vDepth * uShadowFade.x + uShadowFade.y, 0.0, 1.0);
  return mix(texture(uShadowMap, vShadowCoord), 1.0, fade);
}
#else
float Sunlit() { return 1.0; }
#endif
void main() {
  vec3 lit = vColor.rgb * (0.35 + 0.65 * vDiffuse * Sunlit());
  float fog = clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0);
  outColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

constexpr const char* kShadowsDefine = "#define SHADOWS 1\n";

// Scale and offset that take x from start..end to 0..1.
Vector2 Ramp(float start, float end) { return {1 / (end - start), -start / (end - start)}; }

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
  renderer->mesh_ = std::make_unique<GpuMesh>();
  return renderer;
}

void SceneRenderer::Collect() {
  world_.Clear();
  for (const auto& object : Engine::Current().objects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
    const auto* mesh = object->GetComponent<MeshRenderer>();
    if (!mesh || !mesh->enabled() || DrawnByItsMaterial(*mesh)) continue;
    world_.Add(mesh->shape, object->transform()->localToWorldMatrix(), mesh->color, object->layer());
  }
  mesh_->UploadVertices(world_.vertices());
}

// Opaque shapes first, nearest first, unblended: a software rasteriser
// skips the shading of every pixel something nearer already covers. Then the
// see-through ones, farthest first, blended over them.
size_t SceneRenderer::DrawFiltered(const DrawFilter& filter, const Vector3* eye) {
  opaque_.clear();
  seeThrough_.clear();
  for (size_t i = 0; i < world_.count(); ++i) {
    const WorldMesh::Placed& placed = world_.placed(i);
    if (!filter.Keeps(placed.bounds, placed.layer)) continue;
    if (!eye && placed.seeThrough) continue;  // see-through shapes (wind lines, glass) cast no shadow
    const Vector3 offset = eye ? placed.bounds.center - *eye : Vector3(0);
    (placed.seeThrough ? seeThrough_ : opaque_).push_back({glm::dot(offset, offset), i});
  }
  glDisable(GL_BLEND);
  DrawSorted(opaque_, eye != nullptr, false);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawSorted(seeThrough_, eye != nullptr, true);
  return opaque_.size() + seeThrough_.size();
}

void SceneRenderer::DrawSorted(std::vector<Keyed>& order, bool sort, bool farthestFirst) {
  if (order.empty()) return;
  if (sort)
    std::sort(order.begin(), order.end(), [farthestFirst](const Keyed& a, const Keyed& b) {
      return farthestFirst ? a.key > b.key : a.key < b.key;
    });
  triangles_.clear();
  for (const Keyed& item : order) world_.AppendTriangles(item.index, triangles_);
  mesh_->Draw(triangles_);
}

void SceneRenderer::SetUniforms(const ShaderProgram& shader, const ScenePass& pass) const {
  const Matrix4 viewProjection = pass.band * (pass.viewProjection ? *pass.viewProjection : pass.eye.ViewProjection());
  const Vector3 towardsLight = TowardsLight();
  glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(shader.Uniform("uTowardsLight"), 1, glm::value_ptr(towardsLight));
  glUniform3f(shader.Uniform("uFogColor"), kSky.r, kSky.g, kSky.b);
  const float far = pass.eye.farPlane;
  const Vector2 fog = pass.fog ? Ramp(far * 0.6f, far) : Vector2(0, 0);
  glUniform2fv(shader.Uniform("uFog"), 1, glm::value_ptr(fog));
  if (&shader != shadowed_.get()) return;
  glUniformMatrix4fv(shader.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(pass.light->viewProjection));
  const float texel = 2 * pass.light->radius / static_cast<float>(pass.shadows->size());
  glUniform1f(shader.Uniform("uNormalOffset"), 1.5f * texel);
  const Vector2 fade = Ramp(pass.shadowDistance * 0.8f, pass.shadowDistance);
  glUniform2fv(shader.Uniform("uShadowFade"), 1, glm::value_ptr(fade));
  glUniform1i(shader.Uniform("uShadowMap"), 1);
  pass.shadows->BindTexture(1);
}

size_t SceneRenderer::Draw(const ScenePass& pass) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // The shapes are closed (a plane is seen from above only), so their far
  // sides are left to the rasteriser's cheapest test. The eye's view turns
  // the world's left hand into GL's right, which flips the winding.
  glEnable(GL_CULL_FACE);
  glFrontFace(pass.invertCulling ? GL_CCW : GL_CW);
  const bool shadows = pass.shadows && pass.light;
  const ShaderProgram& shader = shadows ? *shadowed_ : *lit_;
  shader.Use();
  SetUniforms(shader, pass);
  const size_t drawn =
      DrawFiltered(DrawFilter::ForCamera(pass.eye, pass.layers, pass.heightPixels, pass.band), &pass.eye.position);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  return drawn;
}

size_t SceneRenderer::DrawCasters(const LightSpace& light, int mapSize, uint32_t layers) {
  return DrawFiltered(DrawFilter::ForLight(light, mapSize, layers), nullptr);
}

void SceneRenderer::CollectWarmUpSet() {
  world_.Clear();
  for (int shape = 0; shape < kPrimitiveShapeCount; ++shape)
    for (float alpha : {1.0f, 0.5f})
      world_.Add(static_cast<PrimitiveShape>(shape), Matrix4(1), {kSky.r, kSky.g, kSky.b, alpha}, 0);
  mesh_->UploadVertices(world_.vertices());
}

}  // namespace engine
