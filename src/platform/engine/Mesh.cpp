#include "platform/engine/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mesh::UpdateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vector3(0);
    return;
  }
  boundsMin = boundsMax = vertices.front().position;
  for (const ColoredVertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

void PackColor(const Color& color, uint8_t out[4]) {
  const float channels[4] = {color.r, color.g, color.b, color.a};
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255));
}

}  // namespace engine
