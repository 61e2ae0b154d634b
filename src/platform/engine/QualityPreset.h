// The engine's quality presets, indexed by quality level (0 = lowest). The
// desktop renderer reads the current one; headless they are only recorded.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct QualityPreset {
  std::string name;
  bool shadows = true;
  int shadowResolution = 1024;  // texels per side of the shadow map; 0 without shadows
  float drawDistance = 400;     // metres to the far clip plane
  float resolutionScale = 1;    // fraction of the window's pixels rendered, upscaled to fit
  int reflectionSize = 512;     // texels per side of a mirror's picture; 0: surfaces reflect nothing
};

// "Very Low" .. "Ultra": six levels, each at least as rich as the one below.
std::vector<QualityPreset> DefaultQualityPresets();

}  // namespace engine
