// What the renderer makes of the quality presets the menu's graphics setting
// picks, and the scaled scene's pixel size.
#include <gtest/gtest.h>

#include "platform/render/RenderSettings.h"

namespace engine {
namespace {

// The presets' order is the menu's order, so the index doubles as the level. A preset with shadows
// off must give a map size of 0, whatever shadowResolution it carries.
TEST(RenderSettingsTest, TheMenusLevelsGiveShadowsDistanceAndScaleFromTheirPresets) {
  const auto presets = DefaultQualityPresets();
  for (int level = 0; level < static_cast<int>(presets.size()); ++level) {
    const QualityPreset& preset = presets[static_cast<size_t>(level)];
    SCOPED_TRACE(preset.name);
    const RenderSettings settings = RenderSettingsFor(preset);
    EXPECT_EQ(settings.shadows, preset.shadows);
    EXPECT_EQ(settings.shadowMapSize, preset.shadows ? preset.shadowResolution : 0);
    EXPECT_FLOAT_EQ(settings.drawDistance, preset.drawDistance);
    EXPECT_FLOAT_EQ(settings.resolutionScale, preset.resolutionScale);
    if (settings.shadows) {
      EXPECT_GT(settings.shadowDistance, 20) << "shadows reach past the bike's street";
      EXPECT_LE(settings.shadowDistance, settings.drawDistance);
    }
    // This binds only from index 3 up; the first three presets may go without shadows.
    EXPECT_TRUE(level < 3 || settings.shadows) << "LOW, MEDIUM and HIGH all have shadows";
  }
}

TEST(RenderSettingsTest, OutOfRangePresetValuesAreHeldToWhatTheRendererCanDo) {
  // The map asks for 1 << 16 = 65536 and the scale for 3; both come down to their upper limits.
  const RenderSettings huge = RenderSettingsFor({"Huge", true, 1 << 16, 5000, 3.0f});
  EXPECT_EQ(huge.shadowMapSize, kLargestShadowMap);
  EXPECT_FLOAT_EQ(huge.resolutionScale, 1);
  // The flag says true, but a map size of 0 turns shadows off. A zero distance and a negative
  // scale must still come out positive.
  const RenderSettings odd = RenderSettingsFor({"Odd", true, 0, 0, -1});
  EXPECT_FALSE(odd.shadows) << "shadows without a map are no shadows";
  EXPECT_GT(odd.drawDistance, 0);
  EXPECT_GT(odd.resolutionScale, 0);
}

TEST(RenderSettingsTest, TheScaledSceneRoundsEachSideAndNeverVanishes) {
  EXPECT_EQ(ScaledSize({1280, 720}, 1), (PixelSize{1280, 720}));
  EXPECT_EQ(ScaledSize({1280, 720}, 0.85f), (PixelSize{1088, 612}));
  // Halves round up: 639.5 gives 640 and 359.5 gives 360. Below, 0.1 would round to 0 and is held
  // at 1.
  EXPECT_EQ(ScaledSize({1279, 719}, 0.5f), (PixelSize{640, 360}));
  EXPECT_EQ(ScaledSize({1, 1}, 0.1f), (PixelSize{1, 1}));
}

}  // namespace
}  // namespace engine
