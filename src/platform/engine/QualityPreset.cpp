#include "platform/engine/QualityPreset.h"

namespace engine {

std::vector<QualityPreset> DefaultQualityPresets() {
  return {
      {"Very Low", false, 0, 150, 0.5f},   {"Low", false, 0, 220, 0.6f},
      {"Medium", true, 512, 300, 0.75f},   {"High", true, 1024, 400, 0.85f},
      {"Very High", true, 2048, 600, 1.0f}, {"Ultra", true, 4096, 900, 1.0f},
  };
}

}  // namespace engine
