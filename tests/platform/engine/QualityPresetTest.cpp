// The quality presets the menu's graphics setting picks (levels 3, 4, 5) and
// what the renderer reads from them.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualityPreset.h"

namespace engine {
namespace {

// The position in the list is the level, and each preset is compared with the one just below it.
TEST(QualityPresetTest, EachLevelIsAtLeastAsRichAsTheOneBelow) {
  const auto presets = DefaultQualityPresets();
  ASSERT_EQ(presets.size(), 6u) << "levels 0 to 5";
  for (size_t level = 1; level < presets.size(); ++level) {
    const QualityPreset& lower = presets[level - 1];
    const QualityPreset& higher = presets[level];
    EXPECT_GE(higher.drawDistance, lower.drawDistance) << level;
    EXPECT_GE(higher.resolutionScale, lower.resolutionScale) << level;
    EXPECT_GE(higher.shadowResolution, lower.shadowResolution) << level;
    // Reads as an implication: once a level has shadows, the level above must have them too.
    EXPECT_TRUE(higher.shadows || !lower.shadows) << level;
    EXPECT_GE(higher.reflectionSize, lower.reflectionSize) << level;
    // The scaled scene's offscreen pass and stretch cost more than they save
    // on a software rasteriser: a lower level never pays for them alone.
    EXPECT_TRUE(lower.resolutionScale >= 1 || higher.resolutionScale < 1) << level;
  }
  for (const auto& preset : presets) {
    // The flag and the map size must agree, in both directions: shadows without a size, or a size
    // without shadows, fails.
    EXPECT_EQ(preset.shadows, preset.shadowResolution > 0) << preset.name;
    EXPECT_GT(preset.resolutionScale, 0) << preset.name;
    EXPECT_LE(preset.resolutionScale, 1) << preset.name;
  }
}

TEST(QualityPresetTest, TheMenusThreeLevelsDifferInWhatTheyCost) {
  Engine engine;
  const QualityPreset* chosen[3];
  for (int level = 3; level <= 5; ++level) {
    QualitySettings::SetQualityLevel(level);
    // The addresses are kept while the level changes twice more, so current() must refer to a
    // separate, lasting preset for each level for the strict comparisons below to hold.
    chosen[level - 3] = &QualitySettings::current();
    EXPECT_EQ(chosen[level - 3]->name, QualitySettings::names()[level]);
  }
  EXPECT_LT(chosen[0]->drawDistance, chosen[1]->drawDistance);
  EXPECT_LT(chosen[1]->drawDistance, chosen[2]->drawDistance);
  // Only levels 3 and 5 must differ in shadow size; level 4 may share its size with a neighbour.
  EXPECT_LT(chosen[0]->shadowResolution, chosen[2]->shadowResolution);
  EXPECT_TRUE(chosen[0]->shadows);
}

TEST(QualityPresetTest, MirrorsAreOffOnlyOnTheLowestLevel) {
  const auto presets = DefaultQualityPresets();
  EXPECT_EQ(presets.front().reflectionSize, 0) << "the lowest draws the sea without its mirror";
  for (size_t level = 1; level < presets.size(); ++level) {
    const int size = presets[level].reflectionSize;
    EXPECT_GE(size, 128) << level;
    // Clearing the lowest set bit leaves 0 only for a power of two: 256 & 255 is 0, but 192 & 191
    // is 128. Zero would pass as well, which the check for at least 128 rules out.
    EXPECT_EQ(size & (size - 1), 0) << "a power of two: " << size;
  }
  EXPECT_EQ(presets.back().reflectionSize, 256) << "the default level's picture";
}

// Levels outside 0 to 5 move to the nearest end: 42 to the last preset, -3 to the first.
TEST(QualityPresetTest, AClampedLevelStillHasAPreset) {
  Engine engine;
  QualitySettings::SetQualityLevel(42);
  EXPECT_EQ(QualitySettings::current().name, "Ultra");
  QualitySettings::SetQualityLevel(-3);
  EXPECT_EQ(QualitySettings::current().name, "Very Low");
}

}  // namespace
}  // namespace engine
