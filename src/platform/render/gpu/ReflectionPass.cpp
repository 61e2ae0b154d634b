/*
 * Draws the water surfaces and the mirrored pictures they show. Collect gathers the frame's
 * surfaces, and the other steps read that list, so it has to run before them. DrawMirrors then
 * renders the scene from the mirror cameras into their own targets, and DrawSurfaces draws the
 * water with those pictures as textures. A GPU query in DrawSurfaces asks whether any water pixel
 * passed the depth test; a later DrawMirrors reads the answer and skips its work when none did.
 */
#include "platform/render/gpu/ReflectionPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/ui/RenderTexture.h"

namespace engine {

namespace {

// 96 cells a side make 97 * 97 = 9409 vertices and 96 * 96 * 6 = 55296 indices, shared by all
// surfaces.
constexpr int kGridCells = 96;  // per side of the unit plane: enough vertices for the waves
// The vertex shader lifts or lowers a point by at most 0.12 * 2 = 0.24, so this leaves a little
// room. Taller waves there need a larger value here, or water whose crests are still in view would
// be culled.
constexpr float kWaveHeight = 0.3f;  // the ocean shader's waves, up and down

// The world box a unit plane placed by model covers, waves included.
void PlaneBox(const Matrix4& model, Vector3& min, Vector3& max) {
  // Starts inside out, so the first corner sets both ends.
  min = Vector3(1e30f), max = Vector3(-1e30f);
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.5f, 0.5f}) {
      const Vector3 corner(model * Vector4(x, 0, z, 1));
      min = glm::min(min, corner), max = glm::max(max, corner);
    }
  // The waves move world height whatever the plane's rotation, so the margin is added after the
  // corners are in world space.
  min.y -= kWaveHeight, max.y += kWaveHeight;
}

// The pose the scene's culling sees for a camera whose view code set: where
// the view matrix puts the eye and which way it looks (a mirrored view too).
ViewVolume CullingEye(const Camera& camera, float aspect) {
  // The inverse of the view matrix takes view space to the world: its origin is the eye, and the
  // eye looks along -Z. The directions below use w = 0 so that the camera's position does not
  // enter into them.
  const Matrix4 toWorld = glm::inverse(camera.worldToCameraMatrix());
  ViewVolume eye;
  eye.position = Vector3(toWorld * Vector4(0, 0, 0, 1));
  const Vector3 forward = glm::normalize(Vector3(toWorld * Vector4(0, 0, -1, 0)));
  const Vector3 up = glm::normalize(Vector3(toWorld * Vector4(0, 1, 0, 0)));
  // A rotation cannot hold a mirroring, so this pose gives the place and direction but loses the
  // flip. DrawMirrors therefore passes the camera's real matrices along as well.
  eye.rotation = glm::quatLookAtLH(forward, up);
  eye.fieldOfView = camera.fieldOfView;
  eye.aspect = aspect;
  eye.nearPlane = camera.nearClipPlane;
  eye.farPlane = camera.farClipPlane;
  return eye;
}

}  // namespace

std::unique_ptr<ReflectionPass> ReflectionPass::Create() {
  auto pass = std::unique_ptr<ReflectionPass>(new ReflectionPass());
  ReflectionPass* raw = pass.get();
  // Pictures are keyed by the texture's address. Without this hook a new texture at a freed
  // address would find the old one's picture. The hook is a single static slot holding a plain
  // pointer to this pass, so one pass at a time can use it.
  RenderTexture::onRelease = [raw](const RenderTexture& texture) { raw->pictures_.erase(&texture); };
  return pass;
}

ReflectionPass::~ReflectionPass() {
  // Cleared first, and even when no grid was made, so that a texture released later does not reach
  // into a destroyed pass.
  RenderTexture::onRelease = nullptr;
  if (!vertexArray_) return;
  glDeleteQueries(1, &seenQuery_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Most scenes have no such surface: the grid is made the first frame one is
// there, and each program the first frame a surface draws with it.
void ReflectionPass::MakeOcean() {
  if (ocean_) return;
  ocean_ = std::make_unique<OceanShader>();
  MakeGrid();
  glGenQueries(1, &seenQuery_);
}

void ReflectionPass::MakeGrid() {
  std::vector<float> positions;
  std::vector<uint32_t> indices;
  // A row of 96 cells has 97 vertices.
  const int side = kGridCells + 1;
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      positions.push_back(static_cast<float>(x) / kGridCells - 0.5f);
      positions.push_back(0);
      positions.push_back(static_cast<float>(z) / kGridCells - 0.5f);
    }
  for (int z = 0; z < kGridCells; ++z)
    for (int x = 0; x < kGridCells; ++x) {
      // The cell's corners: a and b on this row, c and d on the next. The first cell has a = 0, b
      // = 1, c = 97 and d = 98, giving triangles 0, 97, 1 and 1, 97, 98, which both wind the same
      // way.
      const uint32_t a = static_cast<uint32_t>(z * side + x), b = a + 1, c = a + side, d = c + 1;
      indices.insert(indices.end(), {a, c, b, b, c, d});
    }
  indexCount_ = static_cast<int>(indices.size());
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(float)), positions.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  glGenBuffers(1, &indexBuffer_);
  // Bound while the vertex array is, so the array keeps it and DrawSurfaces need bind nothing else
  // for the grid.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

// Rebuilds the list from the live objects, copying pose, colour and layer, so later steps see them
// as they were at this moment. Those steps use a surface's material and its shader without a null
// check and rely on the filter here to admit only renderers that have both.
void ReflectionPass::Collect() {
  surfaces_.clear();
  for (const auto& object : Engine::Current().objects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
    const auto* mesh = object->GetComponent<MeshRenderer>();
    if (!mesh || !mesh->enabled() || !DrawnByItsMaterial(*mesh)) continue;
    const Transform* pose = object->transform();
    Surface surface{pose->localToWorldMatrix(), pose->lossyScale(), {}, {}, mesh->color, object->layer(),
                    mesh->sharedMaterial};
    PlaneBox(surface.model, surface.min, surface.max);
    surfaces_.push_back(std::move(surface));
  }
  // The grid, the query and the shader exist whenever the list is not empty, which is why the
  // drawing code uses them unchecked.
  if (!surfaces_.empty()) MakeOcean();
}

// Only for a surface in view whose detail level picks a reflective variant:
// a mirror switched off keeps its camera and texture, and a sea behind the
// rider shows nothing, so drawing either would be wasted.
bool ReflectionPass::Reflected(const Texture2D* texture, const ScenePass& mainView) const {
  const Frustum view(mainView.eye.ViewProjection());
  for (const Surface& surface : surfaces_) {
    const ShaderVariant* variant = surface.material->shader->ActiveVariant();
    if (!variant || !OceanShader::Reflects(variant->name)) continue;
    if (surface.material->GetTexture("_ReflectionTex").get() != texture) continue;
    // The layer is a bit number in the pass's mask: layer 4 is drawn when bit 4 is set. The box
    // test comes after this cheaper one.
    if (((mainView.layers >> surface.layer) & 1u) != 0 && view.Overlaps(surface.min, surface.max)) return true;
  }
  return false;
}

// Asks just whether a surface names this texture; unlike Reflected, it looks at neither the detail
// variant nor the view.
bool ReflectionPass::Mirrors(const Texture2D* texture) const {
  for (const Surface& surface : surfaces_)
    if (surface.material->GetTexture("_ReflectionTex").get() == texture) return true;
  return false;
}

// The last frame's answer, read only once the driver has it (never waited
// for); until then the one before stands.
void ReflectionPass::ReadSurfacesSeen() {
  if (!queryPending_) return;
  GLuint available = 0;
  glGetQueryObjectuiv(seenQuery_, GL_QUERY_RESULT_AVAILABLE, &available);
  if (!available) return;
  GLuint passed = 0;
  glGetQueryObjectuiv(seenQuery_, GL_QUERY_RESULT, &passed);
  surfacesSeen_ = passed != 0;
  // Frees the query object for DrawSurfaces to ask again.
  queryPending_ = false;
}

// Works from an answer at least one DrawSurfaces old. When water comes back into view, its first
// frames are therefore drawn before the mirror is refreshed, with the picture it had or with none.
void ReflectionPass::DrawMirrors(SceneRenderer& scene, const ScenePass* mainView) {
  ReadSurfacesSeen();
  if (!mainView || !surfacesSeen_) return;
  const float drawDistance = mainView->eye.farPlane;
  for (Camera* camera : Camera::TextureCameras()) {
    if (!Reflected(camera->targetTexture.get(), *mainView)) continue;
    const RenderTexture& texture = *camera->targetTexture;
    // At least one pixel each way, since a render target of zero size cannot be drawn into.
    const PixelSize size{std::max(texture.width(), 1), std::max(texture.height(), 1)};
    auto& picture = pictures_[&texture];
    if (!picture) picture = std::make_unique<RenderTarget>(size);
    // Follows a texture whose size changed since its picture was made.
    picture->Resize(size);
    picture->Bind();
    // glClear obeys the scissor box, and one left on would keep old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    const Color sky = SceneRenderer::kSky;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ScenePass pass;
    pass.eye = CullingEye(*camera, camera->aspect);
    // The mirror's culling reaches no farther than the main view: a camera set to 1000 under a
    // main view of 300 gets 300. The projection below keeps the camera's own planes.
    pass.eye.farPlane = std::min(pass.eye.farPlane, drawDistance);
    pass.sky = true;
    // The camera's own matrices, because the pose in eye cannot express a mirrored view or a
    // special projection. A plain view of this left-handed world, looking along -Z, has
    // determinant -1; a mirror makes it positive, which the next test reads.
    pass.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    // A mirrored view turns the winding round, as the camera's control asks.
    pass.invertCulling = glm::determinant(camera->worldToCameraMatrix()) > 0;
    pass.layers = camera->cullingMask;
    pass.heightPixels = static_cast<float>(size.height);
    scene.Draw(pass);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws into whatever framebuffer is bound, testing against the depth already there, so solid
// things in front hide the water and count against the query.
void ReflectionPass::DrawSurfaces(const ScenePass& pass) {
  if (surfaces_.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(vertexArray_);
  // A query still waiting for its answer is not begun again, as that would throw the result away;
  // the surfaces are then drawn without asking.
  const bool asking = !queryPending_;
  if (asking) glBeginQuery(GL_ANY_SAMPLES_PASSED, seenQuery_);
  for (const Surface& surface : surfaces_)
    if ((pass.layers >> surface.layer & 1u) != 0) DrawSurface(surface, pass);
  if (asking) glEndQuery(GL_ANY_SAMPLES_PASSED);
  // True on both paths: either a query was just issued, or an earlier one is still waiting.
  queryPending_ = true;
  glBindVertexArray(0);
  // DrawSurface leaves blending as the last surface needed it, so it is reset here for what draws
  // next.
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

void ReflectionPass::DrawSurface(const Surface& surface, const ScenePass& pass) {
  const Material& material = *surface.material;
  const ShaderVariant* variant = material.shader->ActiveVariant();
  if (!variant) return;
  const std::string& name = variant->name;
  auto picture = pictures_.find(material.GetTexture("_ReflectionTex").get());
  // Needs both a mirrored variant and a picture that DrawMirrors has made for this texture.
  const bool reflection = OceanShader::Reflects(name) && picture != pictures_.end();
  const ShaderProgram* program = ocean_->Variant(name);
  if (!program) return;
  program->Use();
  // The band is multiplied on the left, so it acts on clip space after the view and projection. A
  // pass with its own matrix, as the mirrors have, uses that in place of the eye's.
  const Matrix4 viewProjection = pass.band * (pass.viewProjection ? *pass.viewProjection : pass.eye.ViewProjection());
  const Matrix4 projector = material.GetMatrix("_ProjMatrix");
  const Light* sun = Light::MainDirectional();
  // A scene with no directional light gets white at full strength rather than black water.
  const Color light = sun ? sun->color : Color{1, 1, 1, 1};
  const float strength = sun ? sun->intensity : 1.0f;
  const Vector3 towardsLight = SceneRenderer::TowardsLight();
  glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(surface.model));
  glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(program->Uniform("_ProjMatrix"), 1, GL_FALSE, glm::value_ptr(projector));
  glUniform3fv(program->Uniform("uScale"), 1, glm::value_ptr(surface.scale));
  glUniform1f(program->Uniform("uTime"), Time::time());
  glUniform4f(program->Uniform("uColor"), surface.color.r, surface.color.g, surface.color.b, surface.color.a);
  glUniform3f(program->Uniform("uLightColor"), light.r * strength, light.g * strength, light.b * strength);
  glUniform3fv(program->Uniform("uTowardsLight"), 1, glm::value_ptr(towardsLight));
  glUniform1f(program->Uniform("_Alpha"), material.GetFloat("_Alpha"));
  // Until the mirror has drawn, the reflective program mixes none of it in
  // (as the plain variant draws) rather than the driver keeping a second one.
  const float intensity = reflection ? material.GetFloat("_ReflectionIntensity") : 0.0f;
  glUniform1f(program->Uniform("_ReflectionIntensity"), intensity);
  glUniform1f(program->Uniform("_ShoreLineIntensity"), material.GetFloat("_ShoreLineIntensity"));
  glUniform1f(program->Uniform("_ShoreZ"), material.GetFloat("_ShoreZ"));
  const SceneLook look;
  const float far = pass.eye.farPlane, fogStart = far * look.fogStart;
  // Maps depth so that the fog's start gives 0 and the far plane 1. With far at 100 and the start
  // at 50, the scale is 0.02 and the offset -1, so a depth of 75 gives 0.5. Without fog both are
  // 0, and so is the result at any depth.
  const Vector2 fog = pass.fog ? Vector2(1 / (far - fogStart), -fogStart / (far - fogStart)) : Vector2(0);
  glUniform2fv(program->Uniform("uFog"), 1, glm::value_ptr(fog));
  glUniform3f(program->Uniform("uFogColor"), look.skyHorizon.r, look.skyHorizon.g, look.skyHorizon.b);
  if (OceanShader::Reflects(name)) {
    // No mirror yet: no texture, never one the pass may be drawing into.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, reflection ? picture->second->colorTexture() : 0);
    glUniform1i(program->Uniform("_ReflectionTex"), 0);
  }
  if (OceanShader::SeeThrough(name)) {
    // Blending is set for each surface because the one before may have been of the other kind.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
