// A triangle mesh made by code: flat-shaded vertices (each triangle's three
// carry its face's normal) with their own colours, drawn by a MeshRenderer in
// place of its primitive shape. Immutable once built and shared between the
// renderers that show it (std::shared_ptr<const Mesh>).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A unit normal in 4 bytes: x, y and z as 10-bit signed multiples of 1/511,
// laid out as GL_INT_2_10_10_10_REV so the GPU reads it as stored. Each
// component comes back within 1/1022 of what was packed; the axes exactly.
class PackedNormal {
 public:
  PackedNormal() = default;
  explicit PackedNormal(const Vector3& unit);
  Vector3 Unpacked() const;
  uint32_t bits() const { return bits_; }
  bool operator==(const PackedNormal&) const = default;

 private:
  uint32_t bits_ = 0;
};

// 20 bytes: the town holds about 160,000 of them, on the CPU and the GPU.
struct ColoredVertex {
  Vector3 position;
  PackedNormal normal;  // unit length, pointing out of the surface
  uint8_t color[4];     // RGBA, 0..255
};
static_assert(sizeof(ColoredVertex) == 20);

struct Mesh {
  std::vector<ColoredVertex> vertices;
  std::vector<uint32_t> indices;  // counter-clockwise triangles seen from outside
  // The box round every vertex, in the mesh's own units; see UpdateBounds.
  Vector3 boundsMin{0, 0, 0};
  Vector3 boundsMax{0, 0, 0};

  // Sets the bounds from the vertices (both zero when there are none).
  void UpdateBounds();
  size_t triangleCount() const { return indices.size() / 3; }
};

// RGBA bytes of a colour, each channel clamped to 0..1 first.
void PackColor(const Color& color, uint8_t out[4]);

}  // namespace engine
