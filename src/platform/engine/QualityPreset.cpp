#include "platform/engine/QualityPreset.h"

namespace engine {

// Shadow maps stay at 1024 texels or below: the light's box only spans the
// street round the camera, where that is a texel of about 15 cm, and a
// software rasteriser pays for every texel each frame.
std::vector<QualityPreset> DefaultQualityPresets() {
  return {
      {"Very Low", false, 0, 150, 0.5f}, {"Low", false, 0, 220, 0.6f},         {"Medium", true, 512, 300, 0.75f},
      {"High", true, 768, 400, 0.85f},   {"Very High", true, 1024, 600, 1.0f}, {"Ultra", true, 1024, 900, 1.0f},
  };
}

}  // namespace engine
