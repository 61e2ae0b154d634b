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
// Every triangle's vertices carry its face's normal (flat facets), so light
// is worked out per vertex: a warm sun and a soft sky light from above
// (cool where the sun does not reach, never black). Fog comes from the eye's
// depth, which is exact to interpolate even across a ground plane whose
// corners are past the far plane, towards the sky's colour where the vertex
// is seen: per pixel there is only the shadow lookup left, which is what a
// software rasteriser can afford.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;  // world
layout(location = 1) in vec3 aNormal;    // world, unit length
layout(location = 2) in vec4 aColor;
uniform highp mat4 uViewProjection;
uniform highp vec3 uEye;
uniform vec3 uTowardsLight;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyZenith;
uniform float uGlow;
out vec3 vAmbient;
out vec3 vSunlit;
out vec3 vFogColor;
out float vAlpha;
out float vDepth;
#ifdef SHADOWS
uniform highp mat4 uLightViewProjection;
uniform float uNormalOffset;
out highp vec3 vShadowCoord;
#endif
void main() {
  vec4 world = vec4(aPosition, 1.0);
  vec3 normal = aNormal;
  float facing = max(dot(normal, uTowardsLight), 0.0);
  vec3 sky = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
  vAmbient = mix(aColor.rgb * sky, aColor.rgb, uGlow);
  vSunlit = aColor.rgb * uSunColor * facing * (1.0 - uGlow);
  vAlpha = aColor.a;
  highp vec3 view = aPosition - uEye;
  float rise = clamp(view.y / max(length(view), 0.001), 0.0, 1.0);
  vFogColor = mix(uSkyHorizon, uSkyZenith, sqrt(rise));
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
in vec3 vAmbient;
in vec3 vSunlit;
in vec3 vFogColor;
in float vAlpha;
in highp float vDepth;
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
  vec3 lit = vAmbient + vSunlit * Sunlit();
  float fog = clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0);
  outColor = vec4(mix(lit, vFogColor, fog * fog * (3.0 - 2.0 * fog)), vAlpha);
}
)";

// The sky behind everything: one triangle over the whole view at the far
// plane, drawn after the opaque shapes so it shades only the pixels they
// left, coloured by how high above the horizon each pixel looks.
constexpr const char* kSkyVertexShader = R"(
uniform highp mat4 uInverseViewProjection;
out highp vec4 vFar;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(corner, 1.0, 1.0);
  vFar = uInverseViewProjection * vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragmentShader = R"(
in highp vec4 vFar;
uniform highp vec3 uEye;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyZenith;
out vec4 outColor;
void main() {
  highp vec3 view = normalize(vFar.xyz / vFar.w - uEye);
  outColor = vec4(mix(uSkyHorizon, uSkyZenith, sqrt(clamp(view.y, 0.0, 1.0))), 1.0);
}
)";

constexpr const char* kShadowsDefine = "#define SHADOWS 1\n";

// MeshRenderer::material for shapes drawn unlit and nearly unfogged.
constexpr const char* kGlowMaterial = "Glow";

// Detail's distance key is scaled by this, so it sorts ahead of its wall.
constexpr float kDetailFirst = 0.6f;

// Metres from the eye within which moving shapes are drawn before the town.
constexpr float kNearMoving = 25;

// Scale and offset that take x from start..end to 0..1.
Vector2 Ramp(float start, float end) { return {1 / (end - start), -start / (end - start)}; }

std::unique_ptr<ShaderProgram> BuildScene(bool shadows, std::string& why) {
  const std::string prefix = shadows ? kShadowsDefine : "";
  return ShaderProgram::Build(prefix + kVertexShader, prefix + kFragmentShader, why);
}

void SetColor(const ShaderProgram& shader, const char* name, Color color, float scale = 1) {
  glUniform3f(shader.Uniform(name), color.r * scale, color.g * scale, color.b * scale);
}

}  // namespace

// The sun high in the south-west (x east, z north).
Vector3 SceneRenderer::TowardsLight() { return glm::normalize(Vector3(-0.45f, 1.0f, -0.35f)); }

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& why) {
  auto renderer = std::unique_ptr<SceneRenderer>(new SceneRenderer());
  renderer->lit_ = BuildScene(false, why);
  if (renderer->lit_) renderer->shadowed_ = BuildScene(true, why);
  if (renderer->shadowed_) renderer->sky_ = ShaderProgram::Build(kSkyVertexShader, kSkyFragmentShader, why);
  if (!renderer->sky_) return nullptr;
  renderer->mesh_ = std::make_unique<GpuMesh>();
  glGenVertexArrays(1, &renderer->skyVertexArray_);
  return renderer;
}

SceneRenderer::~SceneRenderer() {
  if (skyVertexArray_) glDeleteVertexArrays(1, &skyVertexArray_);
}

void SceneRenderer::Collect() {
  world_.Clear();
  for (const auto& object : Engine::Current().objects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
    const auto* mesh = object->GetComponent<MeshRenderer>();
    if (!mesh || !mesh->enabled() || DrawnByItsMaterial(*mesh)) continue;
    if (mesh->mesh && mesh->mesh->indices.empty()) continue;
    if (mesh->mesh)
      world_.Add(mesh->mesh, object->transform()->localToWorldMatrix(), mesh->color, object->layer());
    else
      world_.Add(mesh->shape, object->transform()->localToWorldMatrix(), mesh->color, object->layer());
    const bool glow = mesh->material == kGlowMaterial;
    if (mesh->drawDistance > 0 || !mesh->castShadows || glow)
      world_.LimitLast(mesh->drawDistance, mesh->castShadows, glow);
  }
  world_.FinishFrame();
  mesh_->UploadVertices(world_.vertices());
  const WorldMesh::FixedChanges changes = world_.TakeFixedChanges();
  if (changes.resized || changes.entryTo > changes.entryFrom) mesh_->UploadFixed(world_, changes);
}

// Opaque shapes first, nearest first, unblended: a software rasteriser
// skips the shading of every pixel something nearer already covers. Then
// the sky where nothing covers it, then the see-through shapes, farthest
// first, blended over them.
size_t SceneRenderer::DrawFiltered(const DrawFilter& filter, const Vector3* eye, const ScenePass* sky) {
  opaque_.clear();
  seeThrough_.clear();
  glowing_.clear();
  for (size_t i = 0; i < world_.count(); ++i) {
    const WorldMesh::Placed& placed = world_.placed(i);
    if (!filter.Keeps(placed.bounds, placed.layer)) continue;
    // See-through shapes (wind lines, glass) and detail marked so cast no shadow.
    if (!eye && (placed.seeThrough || !placed.castsShadows)) continue;
    const Vector3 offset = eye ? placed.bounds.center - *eye : Vector3(0);
    const float reach = placed.drawDistance + placed.bounds.radius;
    if (eye && placed.drawDistance > 0 && glm::dot(offset, offset) > reach * reach) continue;
    if (placed.glow && !eye) continue;
    // Detail (what has a draw distance: panes, paint, furniture) stands in
    // front of what it decorates; drawn first, it hides the wall behind it
    // from the rasteriser instead of being shaded over it.
    const float key = glm::dot(offset, offset) * (placed.drawDistance > 0 ? kDetailFirst : 1.0f);
    (placed.glow ? glowing_ : placed.seeThrough ? seeThrough_ : opaque_).push_back({key, i});
  }
  glDisable(GL_BLEND);
  DrawSorted(opaque_, eye != nullptr, false);
  if (sky) DrawSky(*sky);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawSorted(seeThrough_, eye != nullptr, true);
  if (!glowing_.empty() && sky) {
    SetGlow(*sky, true);
    DrawSorted(glowing_, true, true);
    SetGlow(*sky, false);
  }
  return opaque_.size() + seeThrough_.size() + glowing_.size();
}

// Opaque: the moving shapes near the eye first (the bike, the cars beside
// it), then the still town, then the rest, so that the big shapes far off
// (the ground) are drawn where the town has not covered them already. See-
// through: the still town first, then the moving shapes over it.
void SceneRenderer::DrawSorted(std::vector<Keyed>& order, bool sort, bool farthestFirst) {
  if (order.empty()) return;
  if (sort)
    std::sort(order.begin(), order.end(), [farthestFirst](const Keyed& a, const Keyed& b) {
      return farthestFirst ? a.key > b.key : a.key < b.key;
    });
  triangles_.clear();
  fixedTriangles_.clear();
  bool nearDrawn = farthestFirst;
  for (const Keyed& item : order) {
    if (!nearDrawn && item.key > kNearMoving * kNearMoving) {
      mesh_->Draw(triangles_);
      triangles_.clear();
      nearDrawn = true;
    }
    if (!world_.placed(item.index).fixed) {
      world_.AppendTriangles(item.index, triangles_);
      continue;
    }
    world_.AppendFixedTriangles(item.index, fixedTriangles_);
  }
  mesh_->DrawFixed(fixedTriangles_);
  mesh_->Draw(triangles_);
}

// Glowing shapes are drawn last, blended, their colour as it is and fogged
// only near the far plane, so a beacon reads across the town.
void SceneRenderer::SetGlow(const ScenePass& pass, bool on) {
  glUniform1f(scene_->Uniform("uGlow"), on ? 1.0f : 0.0f);
  const float far = pass.eye.farPlane;
  const Vector2 fog = !pass.fog ? Vector2(0, 0) : on ? Ramp(far * 0.8f, far * 1.6f) : Ramp(far * look_.fogStart, far);
  glUniform2fv(scene_->Uniform("uFog"), 1, glm::value_ptr(fog));
}

void SceneRenderer::DrawSky(const ScenePass& pass) {
  const Matrix4 viewProjection = pass.band * pass.eye.ViewProjection();
  const Matrix4 inverse = glm::inverse(viewProjection);
  sky_->Use();
  glUniformMatrix4fv(sky_->Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(sky_->Uniform("uEye"), 1, glm::value_ptr(pass.eye.position));
  SetColor(*sky_, "uSkyHorizon", look_.skyHorizon);
  SetColor(*sky_, "uSkyZenith", look_.skyZenith);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glBindVertexArray(skyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  scene_->Use();
}

void SceneRenderer::SetUniforms(const ShaderProgram& shader, const ScenePass& pass) const {
  const Matrix4 viewProjection = pass.band * (pass.viewProjection ? *pass.viewProjection : pass.eye.ViewProjection());
  const Vector3 towardsLight = TowardsLight();
  glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(shader.Uniform("uTowardsLight"), 1, glm::value_ptr(towardsLight));
  glUniform3fv(shader.Uniform("uEye"), 1, glm::value_ptr(pass.eye.position));
  SetColor(shader, "uSunColor", look_.sun, look_.sunStrength);
  SetColor(shader, "uSkyLight", look_.skyLight, look_.skyStrength);
  SetColor(shader, "uGroundLight", look_.shadow, look_.skyStrength);
  SetColor(shader, "uSkyHorizon", look_.skyHorizon);
  SetColor(shader, "uSkyZenith", look_.skyZenith);
  const float far = pass.eye.farPlane;
  const Vector2 fog = pass.fog ? Ramp(far * look_.fogStart, far) : Vector2(0, 0);
  glUniform2fv(shader.Uniform("uFog"), 1, glm::value_ptr(fog));
  glUniform1f(shader.Uniform("uGlow"), 0.0f);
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
  scene_ = &shader;
  shader.Use();
  SetUniforms(shader, pass);
  const size_t drawn = DrawFiltered(DrawFilter::ForCamera(pass.eye, pass.layers, pass.heightPixels, pass.band),
                                    &pass.eye.position, pass.sky ? &pass : nullptr);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  return drawn;
}

size_t SceneRenderer::DrawCasters(const LightSpace& light, int mapSize, uint32_t layers) {
  return DrawFiltered(DrawFilter::ForLight(light, mapSize, layers), nullptr, nullptr);
}

void SceneRenderer::CollectWarmUpSet() {
  world_.Clear();
  for (int shape = 0; shape < kPrimitiveShapeCount; ++shape)
    for (float alpha : {1.0f, 0.5f})
      world_.Add(static_cast<PrimitiveShape>(shape), Matrix4(1), {kSky.r, kSky.g, kSky.b, alpha}, 0);
  mesh_->UploadVertices(world_.vertices());
}

}  // namespace engine
