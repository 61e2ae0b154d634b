#include "platform/render/gpu/ShadowMap.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;  // world
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
void main() {}
)";

// Slope-scaled and constant depth offset while casting: surfaces steep to the
// light would shadow themselves (acne) without it.
constexpr float kSlopeBias = 2.0f, kConstantBias = 4.0f;

}  // namespace

std::unique_ptr<ShadowMap> ShadowMap::Create(int size, std::string& why) {
  auto map = std::unique_ptr<ShadowMap>(new ShadowMap());
  map->shader_ = ShaderProgram::Build(kVertexShader, kFragmentShader, why);
  if (!map->shader_) return nullptr;
  map->size_ = std::max(size, 1);
  map->Allocate();
  return map;
}

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Resize(int size) {
  size = std::max(size, 1);
  if (size == size_) return;
  Release();
  size_ = size;
  Allocate();
}

void ShadowMap::Allocate() {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // 16 bits over the light's box of a couple of hundred metres are steps of
  // a few millimetres: plenty, at half the memory traffic of 24.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // No colour: a depth-only framebuffer reads and draws no colour buffer.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
  framebuffer_ = depth_ = 0;
}

void ShadowMap::Begin(const float* lightViewProjection) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kConstantBias);
  // Closed shapes: their sides turned from the sun hide behind the others.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  shader_->Use();
  glUniformMatrix4fv(shader_->Uniform("uLightViewProjection"), 1, GL_FALSE, lightViewProjection);
}

void ShadowMap::End() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::BindTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, depth_);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
