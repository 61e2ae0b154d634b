#include "platform/render/WorldMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace

WorldMesh::WorldMesh() {
  for (size_t shape = 0; shape < shapes_.size(); ++shape)
    shapes_[shape] = BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape));
}

void WorldMesh::Clear() {
  vertices_.clear();
  items_.clear();
  placed_.clear();
}

void WorldMesh::Add(PrimitiveShape shape, const Matrix4& model, Color color, int layer) {
  const PrimitiveMesh& mesh = shapes_[static_cast<size_t>(shape)];
  const glm::mat3 linear(model);
  const float determinant = glm::determinant(linear);
  items_.push_back({shape, static_cast<uint32_t>(vertices_.size()), determinant < 0});
  placed_.push_back({SphereAround(shape, model), layer, color.a < 1});
  // Normals go through the inverse transpose, so a squashed shape keeps
  // faces lit as they face; a flattened one keeps the plain transform.
  const bool flat = std::abs(determinant) < 1e-12f;
  const glm::mat3 normals = flat ? linear : glm::transpose(glm::inverse(linear));
  const WorldVertex tint{{}, {}, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}};
  for (const MeshVertex& v : mesh.vertices) {
    WorldVertex out = tint;
    out.position = Vector3(model * Vector4(v.position, 1));
    const Vector3 normal = normals * v.normal;
    const float length = glm::length(normal);
    out.normal = length > 0 ? normal / length : v.normal;
    vertices_.push_back(out);
  }
}

void WorldMesh::AppendTriangles(size_t index, std::vector<uint32_t>& indices) const {
  const Item& item = items_[index];
  const std::vector<uint32_t>& own = shapes_[static_cast<size_t>(item.shape)].indices;
  for (size_t i = 0; i + 2 < own.size(); i += 3) {
    const uint32_t second = own[i + (item.mirrored ? 2 : 1)], third = own[i + (item.mirrored ? 1 : 2)];
    indices.insert(indices.end(), {item.firstVertex + own[i], item.firstVertex + second, item.firstVertex + third});
  }
}

}  // namespace engine
