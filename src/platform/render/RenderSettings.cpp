#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Shadows fade out before this far: past it the street is small enough on
// screen that nobody misses them, and a short reach keeps the map's texels fine.
constexpr float kShadowReach = 70;
constexpr int kSmallestShadowMap = 256;

int ScaledSide(float pixels, float scale) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); }

}  // namespace

RenderSettings RenderSettingsFor(const QualityPreset& preset) {
  RenderSettings settings;
  settings.drawDistance = std::max(preset.drawDistance, 1.0f);
  settings.resolutionScale = std::clamp(preset.resolutionScale, 0.1f, 1.0f);
  settings.shadows = preset.shadows && preset.shadowResolution > 0;
  if (settings.shadows) {
    settings.shadowMapSize = std::clamp(preset.shadowResolution, kSmallestShadowMap, kLargestShadowMap);
    settings.shadowDistance = std::min(kShadowReach, settings.drawDistance);
  }
  return settings;
}

PixelSize ScaledSize(Vector2 viewport, float scale) {
  return {ScaledSide(viewport.x, scale), ScaledSide(viewport.y, scale)};
}

}  // namespace engine
