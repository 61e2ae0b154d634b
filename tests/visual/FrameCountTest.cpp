// The tuning overlay: its measurement, its pass as drawn, and its controls
// acting on the light, the material and the mirror.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ImmediateGui.h"
#include "visual/FrameCount.h"
#include "visual/WaterFixture.h"

namespace visual::test {
namespace {

using engine::GuiControlKind;

// Adds the overlay to the water scene and works its controls through the immediate GUI, the way a
// player would. A control exists for the tests once a pass has been drawn, so a test runs a frame
// before it changes one.
class FrameCountTest : public WaterFixture {
 protected:
  // The light and the material are handed over here, but the mirror is not: the tests expect the
  // overlay to reach it without help.
  FrameCount* AddOverlay() {
    auto* object = engine::GameObject::Create("Overlay");
    auto* overlay = object->AddComponent<FrameCount>();
    overlay->directLight = light;
    overlay->oceanMat = material;
    return overlay;
  }
  const engine::ImmediateGui& gui() { return engine.gui(); }
  // Finds the control by the label drawn before it, so it keeps working when controls move. A
  // failed ASSERT leaves this helper but not the calling test.
  void Change(const char* label, float value) {
    auto index = engine.gui().ValueControlAfter(label);
    ASSERT_TRUE(index) << label;
    engine.gui().Change(*index, value);
  }
};

TEST_F(FrameCountTest, TheFirstMeasurementIsTheWholeCountSinceStartAndThenFramesPerInterval) {
  Frames(7);
  FrameCount* overlay = AddOverlay();
  Frames(1);
  // The overlay starts with no earlier count to subtract: 7 frames before it was added plus 1
  // after give 8.
  EXPECT_FLOAT_EQ(overlay->frameCount, 8) << "every frame so far, over a 1 s interval";
  // 58 frames a second, half a frame off the measurement's beat so that
  // rounding never moves a frame across it.
  engine.Frame(0.5 / 58.0);
  engine.SetFrameSeconds(1.0 / 58.0);
  // Measure on the next interval boundary, then count one whole second.
  const int before = overlay->lastFrameCount;
  while (overlay->lastFrameCount == before) Frames(1);
  // A measurement has just been taken here, so the next one comes a full second later, after 58
  // frames of 1/58 s.
  const int start = overlay->lastFrameCount;
  while (overlay->lastFrameCount == start) Frames(1);
  EXPECT_FLOAT_EQ(overlay->frameCount, 58);
}

TEST_F(FrameCountTest, ThePassShowsTheControlsInOrderWithTheirTexts) {
  AddOverlay();
  Frames(1);
  const auto& pass = gui().latestPass();
  const std::vector<std::pair<GuiControlKind, std::string>> expected = {
      {GuiControlKind::Label, "frame:1"},
      {GuiControlKind::Label, "press w,s,a,d to move."},
      {GuiControlKind::Label, "press UpArrow,LeftArrow,RightArrow,DownArrow to rotate."},
      {GuiControlKind::Label, "light red"},
      {GuiControlKind::HorizontalScrollbar, ""},
      {GuiControlKind::Label, "light green"},
      {GuiControlKind::HorizontalScrollbar, ""},
      {GuiControlKind::Label, "light blue"},
      {GuiControlKind::HorizontalScrollbar, ""},
      {GuiControlKind::Label, "Shore line intensity:"},
      {GuiControlKind::HorizontalScrollbar, ""},
      {GuiControlKind::Label, "alpha:"},
      {GuiControlKind::HorizontalScrollbar, ""},
      {GuiControlKind::Toggle, "Mirror reflection"},
      {GuiControlKind::Label, "Reflection intensity:"},
      {GuiControlKind::HorizontalScrollbar, ""},
  };
  // Fatal, because the loop indexes expected by the length of pass.
  ASSERT_EQ(pass.size(), expected.size());
  for (size_t i = 0; i < pass.size(); ++i) {
    EXPECT_EQ(pass[i].kind, expected[i].first) << i;
    EXPECT_EQ(pass[i].text, expected[i].second) << i;
    EXPECT_EQ(pass[i].width, 200) << i;
  }
  EXPECT_EQ(pass[0].style.fontSize, 25);
  // Index 10 is the shore line bar, 12 the alpha bar and 15 the reflection intensity bar in the
  // list above. The thumb takes up part of the range, so 4.8 is the highest value the first can
  // reach: 5 - 0.2.
  EXPECT_FLOAT_EQ(pass[10].value, 4.8f);
  EXPECT_FLOAT_EQ(pass[10].high, 5);
  EXPECT_FLOAT_EQ(pass[10].thumbSize, 0.2f);
  EXPECT_FLOAT_EQ(pass[12].value, 0.7f);
  EXPECT_FLOAT_EQ(pass[15].value, 0.3f);
  EXPECT_FLOAT_EQ(mirror->alpha, 0.7f) << "the overlay hands its opacity to the mirror";
}

TEST_F(FrameCountTest, TurningTheToggleOffHidesTheIntensityInTheSamePassAndStopsTheMirror) {
  AddOverlay();
  Frames(1);
  ASSERT_EQ(gui().CountShowing("Reflection intensity:"), 1);
  // An alpha below 1 makes the final detail level 150; an opaque surface without reflection would
  // give 100.
  Change("alpha:", 0);
  // The toggle carries its own text and has no label before it, so it is reached as the control
  // right after the alpha bar. The ASSERT on its kind guards that step.
  auto toggle = engine.gui().ValueControlAfter("alpha:");
  ASSERT_TRUE(toggle);
  ASSERT_EQ(gui().latestPass()[*toggle + 1].kind, GuiControlKind::Toggle);
  engine.gui().Change(*toggle + 1, 0);
  Frames(1);
  EXPECT_EQ(gui().CountShowing("Reflection intensity:"), 0) << "hidden in the pass that turned it off";
  EXPECT_FALSE(mirror->enableMirrorReflection);
  Frames(1);
  EXPECT_EQ(material->shader->maximumLOD, 150) << "the mirror's next frame: reflection off, alpha 0 below 1";
}

TEST_F(FrameCountTest, ScrollbarsTuneTheLightAndTheMaterialWithinTheirRange) {
  // Three different components, so a green of 0.5 shows that the colour was read from the light's
  // own green.
  light->color = {1, 0.5f, 0.25f, 1};
  FrameCount* overlay = AddOverlay();
  Frames(1);
  EXPECT_FLOAT_EQ(overlay->lightColor.g, 0.5f) << "starts from the light's colour";
  Change("light green", 0.2f);
  // Lies above the range and has to end at 5 - 0.2 = 4.8, while the -1 below has to end at 0.
  Change("Shore line intensity:", 9);
  Change("Reflection intensity:", -1);
  Frames(2);
  EXPECT_FLOAT_EQ(light->color.g, 0.2f);
  EXPECT_FLOAT_EQ(overlay->shoreLineIntensity, 4.8f) << "kept within 0 .. 5 - thumb 0.2";
  EXPECT_FLOAT_EQ(material->GetFloat("_ShoreLineIntensity"), 4.8f);
  EXPECT_FLOAT_EQ(material->GetFloat("_ReflectionIntensity"), 0);
}

TEST_F(FrameCountTest, WithoutAMirrorTheMirrorControlsAreLeftOut) {
  // The mirror sits on the ocean object. Removing that object before the overlay is added leaves
  // the overlay no mirror to find.
  ocean->SetActive(false);
  engine::Destroy(ocean);
  Frames(1);
  FrameCount* overlay = AddOverlay();
  Frames(1);
  EXPECT_FALSE(overlay->mirrorReflection);
  EXPECT_EQ(gui().CountShowing("Mirror reflection"), 0);
  // The alpha bar also tunes the water without a mirror, so it stays.
  EXPECT_EQ(gui().CountShowing("alpha:"), 1);
}

}  // namespace
}  // namespace visual::test
