/*
 * Checks a full-screen cover that starts its own fade whenever it is activated and switches itself
 * off at the end. The fixture builds the cover hidden; Show activates it and notes the engine
 * time, and RunUntil then steps frames to a moment counted from there, so Show must come first.
 */
#include <gtest/gtest.h>

#include "loading/Blackout.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace {

class BlackoutTest : public ::testing::Test {
 protected:
  BlackoutTest() {
    // 1/64 is exact in binary, so the frame times add up without rounding drift.
    engine.SetFrameSeconds(1.0 / 64);
    cover = engine::GameObject::Create("Blackout");
    cover->SetActive(false);
    image = cover->AddComponent<engine::Image>();
    image->color = engine::Color{0, 0, 0, 1};
    cover->AddComponent<Blackout>();
  }
  void RunUntil(double seconds) {
    while (engine.time().time < start + seconds - 1e-9) engine.Frame();
  }
  void Show() {
    cover->SetActive(true);
    start = engine.time().time;
  }

  engine::Engine engine;
  engine::GameObject* cover = nullptr;
  engine::Image* image = nullptr;
  double start = 0;
};

TEST_F(BlackoutTest, OpaqueForTwoSecondsFadingForTwoAndGoneAtFive) {
  // The second round shows that the cover returns to full opacity and runs its whole course again
  // after hiding itself.
  for (int showing = 0; showing < 2; ++showing) {
    Show();
    EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "showing " << showing;
    RunUntil(1.95);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    // Halfway through the fade from 2 s to 4 s, hence an alpha near 0.5.
    RunUntil(3.0);
    EXPECT_NEAR(image->color.a, 0.5, 0.05);
    RunUntil(4.1);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_TRUE(cover->activeSelf()) << "the cover stays until 5 s";
    RunUntil(4.95);
    EXPECT_TRUE(cover->activeSelf());
    RunUntil(5.1);
    EXPECT_FALSE(cover->activeSelf());
  }
}

TEST_F(BlackoutTest, TheFadeFollowsScaledTime) {
  Show();
  engine::Time::SetTimeScale(0);
  // 640 frames would be 10 s at normal speed, twice the cover's life.
  for (int frame = 0; frame < 64 * 10; ++frame) engine.Frame();
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_TRUE(cover->activeSelf());
}

}  // namespace
