// The mirror follows the quality preset: off on the lowest level (the
// surface in its variant without reflection), on with the preset's picture
// size above it, remade when the level changes, and a switch flipped by hand
// holds until the level next changes.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "visual/ReflectionQuality.h"
#include "visual/WaterFixture.h"

namespace visual::test {
namespace {

// Puts ReflectionQuality on the ocean, beside the mirror it steers. The parameter is a quality
// level.
class ReflectionQualityTest : public WaterFixture, public ::testing::WithParamInterface<int> {
 protected:
  ReflectionQualityTest() { quality = ocean->AddComponent<ReflectionQuality>(); }
  ReflectionQuality* quality = nullptr;
};

TEST_P(ReflectionQualityTest, EachLevelGetsItsPresetsReflection) {
  const int level = GetParam();
  engine::QualitySettings::SetQualityLevel(level);
  // A preset's size of 0 means no reflection, so the expectations below follow from the preset and
  // hold when its numbers are tuned.
  const int size = engine::QualitySettings::current().reflectionSize;
  Frames(2);
  EXPECT_EQ(mirror->enableMirrorReflection, size > 0);
  // The surface is opaque here, which leaves the levels 200 with reflection and 100 without.
  EXPECT_EQ(material->shader->maximumLOD, size > 0 ? 200 : 100);
  if (size > 0) {
    ASSERT_TRUE(MirrorReflection::m_ReflectionTexture);
    EXPECT_EQ(MirrorReflection::m_ReflectionTexture->width(), size);
    EXPECT_EQ(MirrorReflection::m_ReflectionTexture->height(), size);
    ASSERT_TRUE(mirror->m_ReflectionCamera);
    // The hidden camera is set up afresh for each level, and the left-out layer must stay out on
    // all that reflect.
    EXPECT_EQ(mirror->m_ReflectionCamera->cullingMask & MirrorReflection::kLeftOutLayerBit, 0u);
  } else {
    EXPECT_FALSE(MirrorReflection::m_ReflectionTexture) << "no picture made for a mirror that is off";
    EXPECT_FALSE(mirror->m_ReflectionCamera);
  }
}

// The end of Range is exclusive, so this runs levels 0 to 5.
INSTANTIATE_TEST_SUITE_P(Levels, ReflectionQualityTest, ::testing::Range(0, 6));

using ReflectionQualityChangeTest = ReflectionQualityTest;

// Runs on the parameterised fixture as a plain test, so GetParam must not be called here.
TEST_F(ReflectionQualityChangeTest, ALevelChangeRemakesThePictureAtItsSize) {
  // Gives level 1 a known size before it is selected, so the check for 128 does not depend on the
  // stock presets.
  engine.app().qualityPresets[1].reflectionSize = 128;
  engine::QualitySettings::SetQualityLevel(5);
  Frames(2);
  ASSERT_TRUE(MirrorReflection::m_ReflectionTexture);
  EXPECT_EQ(MirrorReflection::m_ReflectionTexture->width(), engine::QualitySettings::current().reflectionSize);
  engine::QualitySettings::SetQualityLevel(1);
  Frames(2);
  ASSERT_TRUE(MirrorReflection::m_ReflectionTexture);
  EXPECT_EQ(MirrorReflection::m_ReflectionTexture->width(), 128);
  EXPECT_TRUE(mirror->m_ReflectionCamera) << "the hidden camera is made again";
  engine::QualitySettings::SetQualityLevel(0);
  Frames(1);
  EXPECT_FALSE(mirror->enableMirrorReflection);
  EXPECT_EQ(material->shader->maximumLOD, 100);
}

// The component acts when the level differs from appliedLevel, not on each frame, which leaves
// room for a manual switch in between.
TEST_F(ReflectionQualityChangeTest, ASwitchFlippedByHandHoldsUntilTheLevelChanges) {
  engine::QualitySettings::SetQualityLevel(5);
  Frames(1);
  mirror->enableMirrorReflection = false;
  // Several frames on an unchanged level would reveal a component that keeps applying its preset.
  Frames(3);
  EXPECT_FALSE(mirror->enableMirrorReflection);
  EXPECT_EQ(material->shader->maximumLOD, 100);
  // Level 4 has a reflection too, so it is the change of level that turns the mirror back on.
  engine::QualitySettings::SetQualityLevel(4);
  Frames(1);
  EXPECT_TRUE(mirror->enableMirrorReflection);
  EXPECT_EQ(quality->appliedLevel, 4);
}

}  // namespace
}  // namespace visual::test
