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
  return length > 0 ? placed / length : normal;
}

uint8_t Tinted(uint8_t channel, float tint) {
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
    out.normal = PlaceNormal(normals, v.normal);
    vertices_.push_back(out);
  }
}

void WorldMesh::Add(const std::shared_ptr<const Mesh>& mesh, const Matrix4& model, Color color, int layer) {
  if (!mesh || mesh->indices.empty()) return;
  const size_t at = fixedCursor_++;
  if (at < fixed_.size() && fixed_[at].mesh == mesh) {
    Fixed& entry = fixed_[at];
    if (entry.model != model || !(entry.color == color)) {
      RestoreFixedCopy();
      entry.model = model;
      entry.color = color;
      PlaceFixed(entry);
    }
  } else {
    // Something new from here on: everything after it is placed afresh.
    RestoreFixedCopy();
    if (at < fixed_.size()) {
      fixedVertices_.resize(fixed_[at].firstVertex);
      fixedIndices_.resize(fixed_[at].firstIndex);
      fixed_.resize(at);
    }
    Fixed entry{mesh, model, color, {}, static_cast<uint32_t>(fixedVertices_.size()),
                static_cast<uint32_t>(fixedIndices_.size())};
    fixedVertices_.resize(fixedVertices_.size() + mesh->vertices.size());
    fixedIndices_.resize(fixedIndices_.size() + mesh->indices.size());
    PlaceFixed(entry);
    fixed_.push_back(std::move(entry));
    changes_.resized = true;
  }
  const Fixed& entry = fixed_[at];
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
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
  if (fixedCursor_ >= fixed_.size()) return;
  RestoreFixedCopy();
  fixedVertices_.resize(fixed_[fixedCursor_].firstVertex);
  fixedIndices_.resize(fixed_[fixedCursor_].firstIndex);
  fixed_.resize(fixedCursor_);
  changes_.resized = true;
}

void WorldMesh::PlaceFixed(Fixed& entry) {
  const Mesh& mesh = *entry.mesh;
  const glm::mat3 linear(entry.model);
  const float determinant = glm::determinant(linear);
  const glm::mat3 normals = NormalMatrix(linear, determinant);
  const Vector3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
  entry.bounds = SphereAround(centre, (mesh.boundsMax - mesh.boundsMin) * 0.5f, entry.model);
  const float tint[4] = {entry.color.r, entry.color.g, entry.color.b, entry.color.a};
  WorldVertex* out = fixedVertices_.data() + entry.firstVertex;
  for (const ColoredVertex& v : mesh.vertices) {
    out->position = Vector3(entry.model * Vector4(v.position, 1));
    out->normal = PlaceNormal(normals, v.normal);
    for (int c = 0; c < 4; ++c) out->color[c] = Tinted(v.color[c], tint[c]);
    ++out;
  }
  const bool mirrored = determinant < 0;
  uint32_t* indices = fixedIndices_.data() + entry.firstIndex;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    indices[i] = entry.firstVertex + mesh.indices[i];
    indices[i + 1] = entry.firstVertex + mesh.indices[i + (mirrored ? 2 : 1)];
    indices[i + 2] = entry.firstVertex + mesh.indices[i + (mirrored ? 1 : 2)];
  }
  MarkDirty(entry);
}

void WorldMesh::MarkDirty(const Fixed& entry) {
  const size_t vertexTo = entry.firstVertex + entry.mesh->vertices.size();
  const size_t indexTo = entry.firstIndex + entry.mesh->indices.size();
  if (changes_.vertexTo <= changes_.vertexFrom) {
    changes_.vertexFrom = entry.firstVertex;
    changes_.vertexTo = vertexTo;
    changes_.indexFrom = entry.firstIndex;
    changes_.indexTo = indexTo;
    return;
  }
  changes_.vertexFrom = std::min<size_t>(changes_.vertexFrom, entry.firstVertex);
  changes_.vertexTo = std::max(changes_.vertexTo, vertexTo);
  changes_.indexFrom = std::min<size_t>(changes_.indexFrom, entry.firstIndex);
  changes_.indexTo = std::max(changes_.indexTo, indexTo);
}

void WorldMesh::ReleaseFixedCopy() {
  fixedVertices_.clear();
  fixedVertices_.shrink_to_fit();
  copyReleased_ = true;
}

void WorldMesh::RestoreFixedCopy() {
  if (!copyReleased_) return;
  copyReleased_ = false;
  size_t count = 0;
  for (const Fixed& entry : fixed_) count += entry.mesh->vertices.size();
  fixedVertices_.resize(count);
  for (Fixed& entry : fixed_) PlaceFixed(entry);
  changes_.resized = true;
}

WorldMesh::FixedChanges WorldMesh::TakeFixedChanges() {
  FixedChanges taken = changes_;
  changes_ = {};
  return taken;
}

WorldMesh::IndexRange WorldMesh::FixedTriangles(size_t index) const {
  const Fixed& entry = fixed_[items_[index].first];
  return {entry.firstIndex, static_cast<uint32_t>(entry.mesh->indices.size())};
}

void WorldMesh::AppendTriangles(size_t index, std::vector<uint32_t>& indices) const {
  const Item& item = items_[index];
  if (placed_[index].fixed) return;
  const std::vector<uint32_t>& own = shapes_[static_cast<size_t>(item.shape)].indices;
  for (size_t i = 0; i + 2 < own.size(); i += 3) {
    const uint32_t second = own[i + (item.mirrored ? 2 : 1)], third = own[i + (item.mirrored ? 1 : 2)];
    indices.insert(indices.end(), {item.first + own[i], item.first + second, item.first + third});
  }
}

}  // namespace engine
