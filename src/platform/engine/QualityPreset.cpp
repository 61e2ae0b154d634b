#include "platform/engine/QualityPreset.h"

namespace engine {

// Shadow maps stay at 1024 texels or below: the light's box only spans the
// street round the camera, where that is a texel of about 15 cm, and a
// software rasteriser pays for every texel each frame. Every preset draws at
// the window's full resolution: on a software rasteriser the offscreen pass
// and the stretch onto the window cost more than the pixels they save, even
// at half scale, so a lower preset saves on shadows and distance instead.
// A mirror (the harbour's sea) costs a second pass over the town into its
// picture: none on the lowest preset, 256 texels on every other. The waves
// blur the mirrored picture, so 512 looks no better on a 720-row window; it
// costs 2 MiB more in the level (the GL picture and its CPU twin), and
// below 256 the pass costs about as much, being mostly the town's vertices.
std::vector<QualityPreset> DefaultQualityPresets() {
  return {
      {"Very Low", false, 0, 150, 1.0f, 0},      {"Low", false, 0, 220, 1.0f, 256},
      {"Medium", true, 512, 300, 1.0f, 256},     {"High", true, 768, 400, 1.0f, 256},
      {"Very High", true, 1024, 600, 1.0f, 256}, {"Ultra", true, 1024, 900, 1.0f, 256},
  };
}

}  // namespace engine
