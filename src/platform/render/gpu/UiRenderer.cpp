/*
 * Turns a UiDrawList into OpenGL draw calls: the whole vertex list goes into one streamed buffer,
 * then each batch draws its own range in list order, so later batches blend over earlier ones. Two
 * programs share a vertex shader and vertex layout, and Draw switches between them as the batch
 * kind changes. Raw images are uploaded on first use, cached by texture pointer and swept at the
 * end of each Draw. The GL context must be current for all of it, the destructor included.
 */
#include "platform/render/gpu/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "platform/ui/Canvas.h"
#include "platform/ui/Texture2D.h"

namespace engine {

namespace {

// Canvas units to clip space: x = 960 on the 1920 wide canvas gives 960 / 1920 * 2 - 1 = 0, the
// centre, and y grows upwards. The three locations must match the attribute pointers set in
// Create.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uCanvasSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uGlyphs: the texture is the atlas, whose red channel is coverage.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uGlyphs;
out vec4 outColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  outColor = uGlyphs ? vec4(vColor.rgb, vColor.a * texel.r) : texel * vColor;
}
)";

// Flat colours, most of a screen's area (panels, backdrops, buttons), read no
// texture: on a software rasteriser a filtered lookup is the costliest part
// of a pixel, and a backdrop over the whole screen is a million of them.
constexpr const char* kFlatFragmentShader = R"(
in vec4 vColor;
out vec4 outColor;
void main() {
  outColor = vColor;
}
)";

// With a buffer bound to GL_ARRAY_BUFFER, glVertexAttribPointer takes its pointer argument as a
// byte offset into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Leaves the new texture bound on the active unit. There are no mipmaps, so the minifying filter
// must be one that needs none, or the texture would count as incomplete.
unsigned MakeTexture(GLint format, int width, int height, GLenum pixelFormat, const void* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are read as tightly packed: a one-channel atlas 5 pixels wide has 5-byte rows, which the
  // default alignment of 4 would step over as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create(const GlyphAtlas* glyphs, std::string& why) {
  auto renderer = std::unique_ptr<UiRenderer>(new UiRenderer());
  renderer->shader_ = ShaderProgram::Build(kVertexShader, kFragmentShader, why);
  if (renderer->shader_) renderer->flat_ = ShaderProgram::Build(kVertexShader, kFlatFragmentShader, why);
  // flat_ also stays null when the first build fails, so one test covers both programs. The
  // destructor then runs on names that are still 0, which the glDelete calls ignore.
  if (!renderer->flat_) return nullptr;
  glGenVertexArrays(1, &renderer->vertexArray_);
  // The vertex array records the bound buffer with each attribute pointer, so the buffer has to be
  // bound before the pointers are set, and Draw later needs to bind only the array.
  glBindVertexArray(renderer->vertexArray_);
  glGenBuffers(1, &renderer->vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, renderer->vertexBuffer_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, color)));
  glBindVertexArray(0);
  const uint8_t white[4] = {255, 255, 255, 255};
  renderer->white_ = MakeTexture(GL_RGBA8, 1, 1, GL_RGBA, white);
  if (glyphs)
    renderer->glyphs_ = MakeTexture(GL_R8, glyphs->width(), glyphs->height(), GL_RED, glyphs->pixels().data());
  return renderer;
}

// Deletes only names this class generated; textures handed in through GpuTextures or WarmUp stay
// with their owners.
UiRenderer::~UiRenderer() {
  for (auto& [texture, raw] : raw_) glDeleteTextures(1, &raw.id);
  if (glyphs_) glDeleteTextures(1, &glyphs_);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::Upload(const UiDrawList& list) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const size_t count = list.vertices().size();
  if (count > capacity_) {
    // Capacity counts vertices and at least doubles when outgrown, so a slowly growing list seldom
    // reallocates: from 100, a list of 120 gets room for 200 and one of 500 gets 500.
    capacity_ = std::max(count, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(UiVertex)), list.vertices().data());
}

// A raw batch must carry a live texture, since it is dereferenced here. One found in drawn returns
// early without marking a cached upload of its pixels, so that upload goes in the sweep after this
// Draw.
unsigned UiRenderer::TextureFor(const UiBatch& batch, const GpuTextures& drawn) {
  if (batch.kind == UiTexture::White) return white_;
  if (batch.kind == UiTexture::Glyphs) return glyphs_ ? glyphs_ : white_;
  if (auto it = drawn.find(batch.texture); it != drawn.end()) return it->second;
  const Texture2D& texture = *batch.texture;
  RawTexture& raw = raw_[&texture];
  // A changed size discards the old upload, and the test after this makes the new one. A texture
  // seen for the first time takes the same path, because operator[] creates its entry with id 0.
  if (raw.id && (raw.width != texture.width() || raw.height != texture.height())) {
    glDeleteTextures(1, &raw.id);
    raw.id = 0;
  }
  if (!raw.id)
    raw = {MakeTexture(GL_RGBA8, texture.width(), texture.height(), GL_RGBA, texture.pixels().data()), texture.width(),
           texture.height(), false};
  raw.used = true;
  return raw.id;
}

// The sweep half of a mark and sweep: TextureFor marks what a Draw uses, and here unmarked entries
// are deleted while the rest are unmarked for the next Draw. It must run after the batches, or
// textures still needed would go.
void UiRenderer::DropUnusedTextures() {
  for (auto it = raw_.begin(); it != raw_.end();) {
    if (!it->second.used) {
      glDeleteTextures(1, &it->second.id);
      it = raw_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

// glUniform calls act on the program in use, so each program is made current before its uniforms
// are set. shader_ comes last because Draw and WarmUp both start out assuming it is current.
void UiRenderer::Prepare() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Without a depth test, batch order alone decides what ends up on top.
  glDisable(GL_DEPTH_TEST);
  flat_->Use();
  glUniform2f(flat_->Uniform("uCanvasSize"), Canvas::kReferenceWidth, Canvas::kReferenceHeight);
  shader_->Use();
  glUniform2f(shader_->Uniform("uCanvasSize"), Canvas::kReferenceWidth, Canvas::kReferenceHeight);
  glUniform1i(shader_->Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
}

void UiRenderer::Draw(const UiDrawList& list, const GpuTextures& drawn) {
  Prepare();
  const int glyphMode = shader_->Uniform("uGlyphs");
  Upload(list);
  glBindVertexArray(vertexArray_);
  const ShaderProgram* inUse = shader_.get();
  for (const UiBatch& batch : list.batches()) {
    const ShaderProgram* wanted = batch.kind == UiTexture::White ? flat_.get() : shader_.get();
    if (wanted != inUse) wanted->Use();
    inUse = wanted;
    if (wanted == shader_.get()) {
      glBindTexture(GL_TEXTURE_2D, TextureFor(batch, drawn));
      glUniform1i(glyphMode, batch.kind == UiTexture::Glyphs ? 1 : 0);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
  glBindVertexArray(0);
  DropUnusedTextures();
}

void UiRenderer::WarmUp(unsigned gpuTexture) {
  Prepare();
  // Alpha 0 makes the blend source * 0 + destination * 1, so these triangles leave the picture
  // unchanged.
  const Color clear{1, 1, 1, 0};
  const UiVertex triangle[3] = {{{0, 0}, {0, 0}, clear}, {{8, 0}, {1, 0}, clear}, {{0, 8}, {0, 1}, clear}};
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // capacity_ is raised together with the storage, so that Upload can rely on it when deciding
  // whether a list fits.
  capacity_ = std::max<size_t>(capacity_, 3);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof triangle, triangle);
  glBindVertexArray(vertexArray_);
  const int glyphMode = shader_->Uniform("uGlyphs");
  for (unsigned texture : {white_, glyphs_ ? glyphs_ : white_, gpuTexture}) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glyphMode, texture == glyphs_ ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  flat_->Use();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine
