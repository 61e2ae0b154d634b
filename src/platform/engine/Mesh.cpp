/*
 * Packs normals and colours into the compact vertex format and computes a mesh's bounding box.
 */
#include "platform/engine/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kNormalScale = 511;  // the largest 10-bit signed value
constexpr uint32_t kNormalMask = 0x3ff;

uint32_t PackComponent(float value, int shift) {
  const auto steps = static_cast<int32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * kNormalScale));
  // The mask keeps the low ten bits of the two's complement value: -1 becomes -511, stored as
  // 0x201.
  return (static_cast<uint32_t>(steps) & kNormalMask) << shift;
}

float UnpackComponent(uint32_t bits, int shift) {
  auto steps = static_cast<int32_t>((bits >> shift) & kNormalMask);
  // 0x201 is 513, above 511, so 1024 is taken off to give -511 and thus -1 again.
  if (steps > kNormalScale) steps -= static_cast<int32_t>(kNormalMask + 1);  // the sign bit set
  // The bit pattern for -512 would give slightly less than -1.
  return std::max(static_cast<float>(steps) / kNormalScale, -1.0f);
}

}  // namespace

PackedNormal::PackedNormal(const Vector3& unit)
    : bits_(PackComponent(unit.x, 0) | PackComponent(unit.y, 10) | PackComponent(unit.z, 20)) {}

Vector3 PackedNormal::Unpacked() const {
  return {UnpackComponent(bits_, 0), UnpackComponent(bits_, 10), UnpackComponent(bits_, 20)};
}

void Mesh::UpdateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vector3(0);
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  boundsMin = boundsMax = vertices.front().position;
  for (const ColoredVertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

void PackColor(const Color& color, uint8_t out[4]) {
  const float channels[4] = {color.r, color.g, color.b, color.a};
  // Clamping first keeps the result within a byte; 0.5 rounds to 128.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255));
}

}  // namespace engine
