// What the scene pass does under the current quality preset: shadows and
// their map size, the far distance, and the share of the window's pixels the
// scene is drawn at before it is stretched to fit (the UI stays sharp).
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/QualityPreset.h"

namespace engine {

struct RenderSettings {
  bool shadows = false;
  int shadowMapSize = 0;     // texels per side
  float shadowDistance = 0;  // metres from the camera that shadows reach
  float drawDistance = 0;    // metres to the far plane
  float resolutionScale = 1;
};

// Texels per side the shadow map never exceeds, whatever a preset asks.
inline constexpr int kLargestShadowMap = 4096;

RenderSettings RenderSettingsFor(const QualityPreset& preset);

// The scene's pixel size for a viewport of size pixels: each side scaled and
// rounded, never below 1.
struct PixelSize {
  int width = 1, height = 1;
  bool operator==(const PixelSize&) const = default;
};
PixelSize ScaledSize(Vector2 viewport, float scale);

}  // namespace engine
