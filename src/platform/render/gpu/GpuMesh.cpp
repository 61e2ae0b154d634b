/*
 * Keeps two sets of GPU buffers with the same vertex layout: one whose vertices are replaced whole
 * at each upload, and one that is patched where the world mesh changed. Vertices go up first; then
 * a draw call sends its own list of indices into the chosen set and draws it at once. The vertex
 * arrays hold the layout, so drawing needs just one bind, and the caller's program has to be in
 * use already.
 */
#include "platform/render/gpu/GpuMesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace engine {

namespace {

constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2;
// Vertices placed per upload call: 320 KiB of scratch, given back after.
constexpr size_t kUploadBatch = 16384;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <typename T>
GLsizeiptr Bytes(size_t count) {
  return static_cast<GLsizeiptr>(count * sizeof(T));
}

}  // namespace

// A vertex array remembers, for each attribute, the buffer bound to GL_ARRAY_BUFFER when its
// pointer was set, and also the index buffer bound while it was. So both buffers are bound between
// the two vertex array binds, and unbinding the array comes last.
GpuMesh::Buffers GpuMesh::MakeBuffers() {
  Buffers b;
  glGenVertexArrays(1, &b.vertexArray);
  glBindVertexArray(b.vertexArray);
  glGenBuffers(1, &b.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
  constexpr auto stride = static_cast<GLsizei>(sizeof(WorldVertex));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(WorldVertex, position)));
  glEnableVertexAttribArray(kNormal);
  // The packed type holds x, y and z in 10 bits each and w in 2, and GL accepts it only with four
  // components. Normalising turns the signed integers into -1 to 1.
  glVertexAttribPointer(kNormal, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride, Offset(offsetof(WorldVertex, normal)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(WorldVertex, color)));
  glGenBuffers(1, &b.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
  glBindVertexArray(0);
  return b;
}

void GpuMesh::Delete(Buffers& b) {
  glDeleteBuffers(1, &b.indexBuffer);
  glDeleteBuffers(1, &b.vertexBuffer);
  glDeleteVertexArrays(1, &b.vertexArray);
}

GpuMesh::GpuMesh() : frame_(MakeBuffers()), fixed_(MakeBuffers()) {}

GpuMesh::~GpuMesh() {
  Delete(frame_);
  Delete(fixed_);
}

void GpuMesh::UploadVertices(std::span<const WorldVertex> vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, frame_.vertexBuffer);
  // Fresh storage each frame: a driver still reading the last frame's
  // vertices never makes this one wait.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

void GpuMesh::UploadFixed(const WorldMesh& world, const WorldMesh::FixedChanges& changes) {
  glBindBuffer(GL_ARRAY_BUFFER, fixed_.vertexBuffer);
  size_t entry = changes.entryFrom, end = changes.entryTo;
  if (changes.resized) {
    // New storage with no data has undefined contents, so the range widens to all entries whatever
    // the changes named.
    glBufferData(GL_ARRAY_BUFFER, Bytes<WorldVertex>(world.fixedVertexCount()), nullptr, GL_STATIC_DRAW);
    entry = 0;
    end = world.fixedEntryCount();
  }
  std::vector<WorldVertex> placed;
  while (entry < end) {
    // Read before PlaceFixed moves entry on: it is the first vertex of this batch, and so the
    // place in the buffer where the batch goes.
    const size_t at = world.FixedVertex(entry);
    entry = world.PlaceFixed(entry, end, kUploadBatch, placed);
    glBufferSubData(GL_ARRAY_BUFFER, Bytes<WorldVertex>(at), Bytes<WorldVertex>(placed.size()), placed.data());
  }
}

void GpuMesh::Draw(std::span<const uint32_t> triangles) { DrawFrom(frame_, triangles); }

void GpuMesh::DrawFixed(std::span<const uint32_t> triangles) { DrawFrom(fixed_, triangles); }

// One list of triangles a call: under a software rasteriser every draw call
// costs its own set-up, more than copying the indices does.
void GpuMesh::DrawFrom(const Buffers& buffers, std::span<const uint32_t> triangles) {
  if (triangles.empty()) return;
  // The vertex array must be bound before the upload, because the index buffer binding is part of
  // it; without it the indices would go to another array's buffer or to none.
  glBindVertexArray(buffers.vertexArray);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
               GL_STREAM_DRAW);
  // With an index buffer bound, the last argument is a byte offset into it, so nullptr means from
  // its start.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace engine
