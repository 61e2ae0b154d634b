/*
 * Gathers a frame's shapes as world-space vertices and index lists. A frame runs Clear, the Adds
 * (a LimitLast goes straight after the Add it is for), then FinishFrame; drawing reads the result
 * after that. Add pushes to items_ and placed_ together, so one index serves both. Primitives fill
 * vertices_ anew, while meshes are matched by order of adding against fixed_ from the frame
 * before, and the differences gather in changes_ until TakeFixedChanges hands them over.
 */
#include "platform/render/WorldMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Normals go through the inverse transpose, so a squashed shape keeps faces
// lit as they face; a flattened one keeps the plain transform.
glm::mat3 NormalMatrix(const glm::mat3& linear, float determinant) {
  return std::abs(determinant) < 1e-12f ? linear : glm::transpose(glm::inverse(linear));
}

Vector3 PlaceNormal(const glm::mat3& normals, const Vector3& normal) {
  const Vector3 placed = normals * normal;
  const float length = glm::length(placed);
  // A normal squashed to zero length keeps the mesh's own direction, as dividing by the length
  // would give NaN.
  return length > 0 ? placed / length : normal;
}

uint8_t Tinted(uint8_t channel, float tint) {
  // Clamped so the product stays in a byte: channel 200 at tint 0.5 gives 100, and a tint of 1.5
  // counts as 1.
  return static_cast<uint8_t>(std::lround(std::clamp(tint, 0.0f, 1.0f) * static_cast<float>(channel)));
}

}  // namespace

WorldMesh::WorldMesh() {
  for (size_t shape = 0; shape < shapes_.size(); ++shape)
    shapes_[shape] = BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape));
}

void WorldMesh::Clear() {
  vertices_.clear();
  items_.clear();
  placed_.clear();
  // fixed_ is kept and just its cursor rewinds, so the coming Adds can be compared with the last
  // frame's entries.
  fixedCursor_ = 0;
}

void WorldMesh::Add(PrimitiveShape shape, const Matrix4& model, Color color, int layer) {
  const PrimitiveMesh& mesh = shapes_[static_cast<size_t>(shape)];
  const glm::mat3 linear(model);
  const float determinant = glm::determinant(linear);
  items_.push_back({shape, static_cast<uint32_t>(vertices_.size()), determinant < 0});
  placed_.push_back({SphereAround(shape, model), layer, color.a < 1, false, true, 0, false});
  const glm::mat3 normals = NormalMatrix(linear, determinant);
  WorldVertex tint{};
  PackColor(color, tint.color);
  for (const MeshVertex& v : mesh.vertices) {
    WorldVertex out = tint;
    out.position = Vector3(model * Vector4(v.position, 1));
    out.normal = PackedNormal(PlaceNormal(normals, v.normal));
    vertices_.push_back(out);
  }
}

void WorldMesh::Add(const std::shared_ptr<const Mesh>& mesh, const Matrix4& model, Color color, int layer) {
  if (!mesh || mesh->indices.empty()) return;
  const size_t at = fixedCursor_++;
  // Matching goes by position in the order of adding, so a steady order is what saves work. After
  // A, B, C, adding A, C finds B in second place: B and C are dropped and C is placed anew.
  if (at < fixed_.size() && fixed_[at].mesh == mesh) {
    Fixed& entry = fixed_[at];
    if (entry.model != model || !(entry.color == color)) {
      // A moved or recoloured mesh has as many vertices as before, so its firstVertex and those
      // after it hold, and marking its range is enough.
      SetFixedPlace(entry, model, color);
      MarkDirty(at);
    }
  } else {
    // Something new from here on: everything after it is placed afresh.
    DropFixedFrom(at);
    Fixed entry{mesh, model, color, {}, static_cast<uint32_t>(fixedVertexCount())};
    SetFixedPlace(entry, model, color);
    fixed_.push_back(std::move(entry));
    changes_.resized = true;
  }
  const Fixed& entry = fixed_[at];
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  // For a mesh, first is the entry in fixed_, and the shape is just a filler that
  // AppendFixedTriangles doesn't read.
  items_.push_back({PrimitiveShape::Cube, static_cast<uint32_t>(at), mirrored});
  placed_.push_back({entry.bounds, layer, color.a < 1, true, true, 0, false});
}

void WorldMesh::LimitLast(float drawDistance, bool castsShadows, bool glow) {
  if (placed_.empty()) return;
  placed_.back().drawDistance = drawDistance;
  placed_.back().castsShadows = castsShadows;
  placed_.back().glow = glow;
}

void WorldMesh::FinishFrame() {
  // The cursor stops short when fewer meshes came than last frame: with five kept and three added,
  // the last two go.
  if (fixedCursor_ >= fixed_.size()) return;
  DropFixedFrom(fixedCursor_);
  changes_.resized = true;
}

void WorldMesh::DropFixedFrom(size_t entry) {
  if (entry < fixed_.size()) fixed_.resize(entry);
}

void WorldMesh::SetFixedPlace(Fixed& entry, const Matrix4& model, Color color) {
  const Mesh& mesh = *entry.mesh;
  entry.model = model;
  entry.color = color;
  const Vector3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
  entry.bounds = SphereAround(centre, (mesh.boundsMax - mesh.boundsMin) * 0.5f, model);
}

void WorldMesh::PlaceEntry(const Fixed& entry, WorldVertex* out) {
  const glm::mat3 linear(entry.model);
  const glm::mat3 normals = NormalMatrix(linear, glm::determinant(linear));
  const float tint[4] = {entry.color.r, entry.color.g, entry.color.b, entry.color.a};
  for (const ColoredVertex& v : entry.mesh->vertices) {
    out->position = Vector3(entry.model * Vector4(v.position, 1));
    out->normal = PackedNormal(PlaceNormal(normals, v.normal.Unpacked()));
    for (int c = 0; c < 4; ++c) out->color[c] = Tinted(v.color[c], tint[c]);
    ++out;
  }
}

void WorldMesh::MarkDirty(size_t at) {
  const size_t vertexFrom = FixedVertex(at), vertexTo = FixedVertex(at + 1);
  // An empty range is replaced, since a minimum with its zeros would stretch it back to entry 0.
  // Otherwise the range grows to cover both: entries 3 and 7 give 3 to 8, with the unchanged ones
  // between included.
  if (changes_.entryTo <= changes_.entryFrom) {
    changes_.entryFrom = at;
    changes_.entryTo = at + 1;
    changes_.vertexFrom = vertexFrom;
    changes_.vertexTo = vertexTo;
    return;
  }
  changes_.entryFrom = std::min(changes_.entryFrom, at);
  changes_.entryTo = std::max(changes_.entryTo, at + 1);
  changes_.vertexFrom = std::min(changes_.vertexFrom, vertexFrom);
  changes_.vertexTo = std::max(changes_.vertexTo, vertexTo);
}

size_t WorldMesh::FixedVertex(size_t entry) const {
  if (entry < fixed_.size()) return fixed_[entry].firstVertex;
  if (fixed_.empty()) return 0;
  return fixed_.back().firstVertex + fixed_.back().mesh->vertices.size();
}

size_t WorldMesh::PlaceFixed(size_t first, size_t end, size_t maxVertices, std::vector<WorldVertex>& out) const {
  end = std::min(end, fixed_.size());
  // The first entry is taken whatever its size, so a mesh above maxVertices still gets through.
  // Entries of 400, 500 and 300 vertices with room for 1000 give two, as the third would make
  // 1200.
  size_t last = first;
  while (last < end && (last == first || FixedVertex(last + 1) - FixedVertex(first) <= maxVertices)) ++last;
  out.resize(FixedVertex(last) - FixedVertex(first));
  for (size_t entry = first; entry < last; ++entry)
    PlaceEntry(fixed_[entry], out.data() + (fixed_[entry].firstVertex - FixedVertex(first)));
  return last;
}

WorldMesh::FixedChanges WorldMesh::TakeFixedChanges() {
  FixedChanges taken = changes_;
  changes_ = {};
  return taken;
}

void WorldMesh::AppendFixedTriangles(size_t index, std::vector<uint32_t>& indices) const {
  const Item& item = items_[index];
  const Fixed& entry = fixed_[item.first];
  const std::vector<uint32_t>& own = entry.mesh->indices;
  const size_t at = indices.size();
  indices.resize(at + own.size() / 3 * 3);
  uint32_t* out = indices.data() + at;
  const uint32_t base = entry.firstVertex;
  const size_t second = item.mirrored ? 2 : 1, third = item.mirrored ? 1 : 2;
  for (size_t i = 0; i + 2 < own.size(); i += 3) {
    out[i] = base + own[i];
    out[i + 1] = base + own[i + second];
    out[i + 2] = base + own[i + third];
  }
}

void WorldMesh::AppendTriangles(size_t index, std::vector<uint32_t>& indices) const {
  const Item& item = items_[index];
  // A mesh's item.first is an entry number, not a vertex, so it can't serve as a base here.
  if (placed_[index].fixed) return;
  const std::vector<uint32_t>& own = shapes_[static_cast<size_t>(item.shape)].indices;
  for (size_t i = 0; i + 2 < own.size(); i += 3) {
    const uint32_t second = own[i + (item.mirrored ? 2 : 1)], third = own[i + (item.mirrored ? 1 : 2)];
    indices.insert(indices.end(), {item.first + own[i], item.first + second, item.first + third});
  }
}

}  // namespace engine
