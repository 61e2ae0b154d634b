/*
 * Checks the easing curves as plain functions, then the tweens that slide UI strips and turn
 * levers, in steps of 1/60 s. A test starts a tween with a static call, runs a known number of
 * frames and compares the live property with the curve's value at that time. Handles and the count
 * on an object tell which tweens are still running: a new one ends an older one on the same
 * property and leaves other properties alone. The last test makes the same calls by name through
 * reflection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/kits/BindKits.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/Tween.h"
#include "platform/ui/BindUi.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

using kittest::AngleGap;

TEST(EaseTest, CurvesHitTheirTableValues) {
  // Cubic in is t cubed, cubic out is 1 - (1 - t) cubed, and in-out is 4 times t cubed up to the
  // half and its mirror image after: 0.25 gives 0.0625 and 0.75 gives 0.9375. Times out of range
  // are held to 0 or 1, and NaN counts as the start.
  const struct {
    Ease ease;
    double t, share;
  } cases[] = {
      {Ease::Linear, 0, 0},
      {Ease::Linear, 0.25, 0.25},
      {Ease::Linear, 0.75, 0.75},
      {Ease::Linear, 1, 1},
      {Ease::EaseInCubic, 0.25, 0.015625},
      {Ease::EaseInCubic, 0.5, 0.125},
      {Ease::EaseInCubic, 0.75, 0.421875},
      {Ease::EaseInCubic, 1, 1},
      {Ease::EaseOutCubic, 0.25, 0.578125},
      {Ease::EaseOutCubic, 0.5, 0.875},
      {Ease::EaseOutCubic, 0.75, 0.984375},
      {Ease::EaseOutCubic, 1, 1},
      {Ease::EaseInOutCubic, 0.25, 0.0625},
      {Ease::EaseInOutCubic, 0.5, 0.5},
      {Ease::EaseInOutCubic, 0.75, 0.9375},
      {Ease::EaseInOutCubic, 1, 1},
      // A late frame or a bad value never throws the curve outside the way.
      {Ease::EaseInCubic, -0.5, 0},
      {Ease::EaseOutCubic, 1.5, 1},
      {Ease::EaseInOutCubic, NAN, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ApplyEase(c.ease, c.t), c.share) << static_cast<int>(c.ease) << " at " << c.t;
}

class TweenTest : public kittest::KitFixture {
 protected:
  RectTransform* Strip(float x = 0) {
    auto* rect = CreateUiObject("Strip")->GetComponent<RectTransform>();
    // A y other than 0 shows whether a tween of x disturbs it.
    rect->anchoredPosition = Vector2(x, 12);
    return rect;
  }
  GameObject* Lever(const Vector3& euler) {
    GameObject* lever = GameObject::Create("Lever");
    lever->transform()->SetLocalEulerAngles(euler);
    return lever;
  }
};

TEST_F(TweenTest, AnchoredXFollowsTheCurveFrameByFrameAndLandsExactly) {
  // The mission strip's centring: 0.7 s with a cubic ease-in, 42 frames of 1/60 s.
  RectTransform* strip = Strip();
  Tween::MoveAnchoredX(strip, 4157.5f, 0.7f, Ease::EaseInCubic);
  std::vector<float> seen;
  for (int frame = 1; frame <= 42; ++frame) {
    engine.Frame();
    seen.push_back(strip->anchoredPosition.x);
    if (frame < 42) {
      // At frame 21, half time, the cube of 0.5 puts it at an eighth of the way, about 519.7.
      EXPECT_NEAR(strip->anchoredPosition.x, 4157.5 * std::pow(frame / 42.0, 3), 1e-2) << "frame " << frame;
    }
  }
  EXPECT_EQ(strip->anchoredPosition.x, 4157.5f);  // exactly, in the last frame
  EXPECT_EQ(strip->anchoredPosition.y, 12.0f);
  // The first step is about 0.056, which rounding would have turned into 0.
  EXPECT_NE(seen[0], std::round(seen[0]));  // no snapping to whole units on the way
  EXPECT_EQ(Tween::CountOn(strip->gameObject()), 0);
  Frames(5);
  EXPECT_EQ(strip->anchoredPosition.x, 4157.5f);
}

TEST_F(TweenTest, CountsScaledTimeUnlessToldOtherwise) {
  RectTransform* scaled = Strip();
  RectTransform* unscaled = Strip();
  Tween::MoveAnchoredX(scaled, 100, 1);
  TweenOptions realTime;
  realTime.ignoreTimeScale = true;
  Tween::MoveAnchoredX(unscaled, 100, 1, realTime);
  Time::SetTimeScale(0);  // the pause
  Frames(30);
  EXPECT_EQ(scaled->anchoredPosition.x, 0.0f);
  EXPECT_NEAR(unscaled->anchoredPosition.x, 50, 1e-3);
  // At half speed 60 frames are 0.5 s for the scaled tween, which had not moved during the pause;
  // the other has had 1.5 s and is done.
  Time::SetTimeScale(0.5);
  Frames(60);  // half a second of game time
  EXPECT_NEAR(scaled->anchoredPosition.x, 50, 0.5);
  EXPECT_EQ(unscaled->anchoredPosition.x, 100.0f);
}

// Starts its tween from Start, inside a frame, as game components do.
class TweenStarter : public Component {
 public:
  RectTransform* strip = nullptr;
  void Start() override { Tween::MoveAnchoredX(strip, 60, 1); }
};

TEST_F(TweenTest, TimeCountsFromTheEndOfTheFrameThatStartedIt) {
  RectTransform* strip = Strip();
  // Start runs within the first frame, not in AddComponent, so the strip is set in time.
  GameObject::Create("Starter")->AddComponent<TweenStarter>()->strip = strip;
  engine.Frame();
  // Sixty units in 60 frames is one a frame. The frame in which the tween starts does not count,
  // so the end comes in frame 61.
  EXPECT_EQ(strip->anchoredPosition.x, 0.0f);
  Frames(59);
  EXPECT_NEAR(strip->anchoredPosition.x, 59, 1e-3);
  engine.Frame();
  EXPECT_EQ(strip->anchoredPosition.x, 60.0f);
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
  RectTransform* strip = Strip();
  Tween::MoveAnchoredX(strip, 100, 1);
  Frames(30);
  ASSERT_NEAR(strip->anchoredPosition.x, 50, 1e-3);
  // Takes over from the 50 reached so far; the old tween ends at once, so one is left on the
  // object.
  const TweenHandle back = Tween::MoveAnchoredX(strip, 0, 0.5f);
  EXPECT_EQ(Tween::CountOn(strip->gameObject()), 1);
  float highest = strip->anchoredPosition.x;
  for (int frame = 0; frame < 30; ++frame) {
    engine.Frame();
    highest = std::max(highest, strip->anchoredPosition.x);
  }
  EXPECT_EQ(strip->anchoredPosition.x, 0.0f);
  EXPECT_NEAR(highest, 50, 1e-3);  // the first tween never pulled it on towards 100
  EXPECT_FALSE(Tween::IsRunning(back));
  Frames(30);
  EXPECT_EQ(strip->anchoredPosition.x, 0.0f);
}

TEST_F(TweenTest, RotationAndPositionOfOneObjectRunSideBySide) {
  RectTransform* strip = Strip();
  Tween::MoveAnchoredX(strip, 100, 1);
  Tween::RotateTo(strip->gameObject(), {{"x", 45}, {"time", 1}});
  // Replacement goes by property, so a rotation does not end a move of the same object.
  EXPECT_EQ(Tween::CountOn(strip->gameObject()), 2);
  Frames(60);
  EXPECT_EQ(strip->anchoredPosition.x, 100.0f);
  EXPECT_LT(AngleGap(strip->transform()->localEulerAngles().x, 45), 1e-3f);
}

TEST_F(TweenTest, StopLeavesTheValueWhereItIs) {
  RectTransform* strip = Strip();
  const TweenHandle slide = Tween::MoveAnchoredX(strip, 100, 1);
  Frames(15);
  EXPECT_TRUE(Tween::IsRunning(slide));
  Tween::Stop(slide);
  EXPECT_FALSE(Tween::IsRunning(slide));
  const float stoppedAt = strip->anchoredPosition.x;
  Frames(60);
  EXPECT_EQ(strip->anchoredPosition.x, stoppedAt);

  GameObject* lever = Lever({0, 0, 0});
  Tween::RotateTo(lever, {{"x", 45}, {"time", 1}});
  Tween::MoveAnchoredX(strip, 0, 1);
  Tween::Stop(lever);  // by object: only the lever's tween ends
  EXPECT_EQ(Tween::CountOn(lever), 0);
  EXPECT_EQ(Tween::CountOn(strip->gameObject()), 1);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenQuietly) {
  RectTransform* strip = Strip();
  GameObject* lever = Lever({0, 0, 0});
  Tween::MoveAnchoredX(strip, 100, 1);
  Tween::RotateTo(lever, {{"x", 45}, {"time", 1}});
  Frames(10);
  Destroy(strip->gameObject());
  Destroy(lever);
  Frames(60);  // must neither crash nor write into freed objects
  ASSERT_NE(TweenRunner::Existing(), nullptr);
  EXPECT_EQ(TweenRunner::Existing()->activeCount(), 0);
}

TEST_F(TweenTest, RotateToTurnsOneAxisAndKeepsTheOthers) {
  // The lever tilt: 45 degrees about x in 2 s, then back to 0 in 1.5 s.
  GameObject* lever = Lever({0, 30, 0});
  Tween::RotateTo(lever, {{"x", 45}, {"time", 2}});
  // One second of two: half of 45. The y of 30 must come through both turns.
  Frames(60);
  EXPECT_LT(AngleGap(lever->transform()->localEulerAngles().x, 22.5f), 1e-3f);
  Frames(60);
  Vector3 euler = lever->transform()->localEulerAngles();
  EXPECT_LT(AngleGap(euler.x, 45), 1e-3f);
  EXPECT_LT(AngleGap(euler.y, 30), 1e-3f);
  EXPECT_LT(AngleGap(euler.z, 0), 1e-3f);

  Tween::RotateTo(lever, {{"x", 0}, {"time", 1.5f}});
  Frames(45);
  EXPECT_LT(AngleGap(lever->transform()->localEulerAngles().x, 22.5f), 1e-3f);  // back the short way
  Frames(45);
  euler = lever->transform()->localEulerAngles();
  EXPECT_LT(AngleGap(euler.x, 0), 1e-3f);
  EXPECT_LT(AngleGap(euler.y, 30), 1e-3f);
}

TEST_F(TweenTest, AnglesTurnTheShortWayRound) {
  GameObject* lever = Lever({350, 0, 0});
  Tween::RotateTo(lever, {{"x", 10}, {"time", 1}});
  // From 350 to 10 is 20 degrees through 0, so half time is at 0; the 340 degrees the other way
  // would be at 180.
  Frames(30);
  EXPECT_LT(AngleGap(lever->transform()->localEulerAngles().x, 0), 1e-3f);  // not through 180
}

TEST_F(TweenTest, ZeroTimeAppliesAtOnceAndADelayWaits) {
  GameObject* lever = Lever({0, 0, 0});
  // With no time to run there is no tween to hold, so the handle is empty and the angle is set
  // before a frame runs.
  EXPECT_FALSE(Tween::RotateTo(lever, {{"x", 20}, {"time", 0}}));
  EXPECT_LT(AngleGap(lever->transform()->localEulerAngles().x, 20), 1e-3f);

  RectTransform* strip = Strip();
  TweenOptions later;
  later.delay = 0.5;
  Tween::MoveAnchoredX(strip, 100, 0.5f, later);
  // The first 30 frames only use up the delay; the next 30 are the whole tween.
  Frames(30);
  EXPECT_EQ(strip->anchoredPosition.x, 0.0f);
  Frames(30);
  EXPECT_EQ(strip->anchoredPosition.x, 100.0f);
}

TEST_F(TweenTest, BadCallsAreLoggedAndChangeNothing) {
  GameObject* lever = Lever({0, 0, 0});
  // Parameter names are matched by exact case. The bad one is logged and the lever keeps its
  // angle, as the last line checks after the full second.
  Tween::RotateTo(lever, {{"X", 45}, {"time", 1}});
  EXPECT_EQ(log->CountContaining("unknown parameter \"X\""), 1);
  EXPECT_FALSE(Tween::MoveAnchoredX(nullptr, 10, 1));
  EXPECT_EQ(log->CountContaining("Tween.MoveAnchoredX: needs a live RectTransform"), 1);
  RectTransform* strip = Strip(5);
  Tween::MoveAnchoredX(strip, 10, NAN);
  EXPECT_EQ(strip->anchoredPosition.x, 10.0f);  // a time that is no number means "at once"
  Frames(60);
  EXPECT_LT(AngleGap(lever->transform()->localEulerAngles().x, 0), 1e-3f);
}

TEST_F(TweenTest, ScenesReachTheTweensByName) {
  // The types must be registered before calls by name can find them.
  BindEngineTypes();
  BindUiTypes();
  BindKitTypes();
  RectTransform* strip = Strip();
  GameObject* lever = Lever({0, 0, 0});
  // Arguments arrive as scene data would bring them: the numbers and the name of the curve are
  // parsed from text.
  ASSERT_TRUE(InvokeStatic("Tween", "MoveAnchoredX",
                           {Value(static_cast<Component*>(strip)), Value::Parse("80"), Value::Parse("1"),
                            Value::Parse("EaseInCubic")})
                  .ok());
  ASSERT_TRUE(InvokeStatic("Tween", "RotateTo", {Value(lever), Value::Parse("45"), Value::Parse("2")}).ok());
  Frames(60);
  EXPECT_EQ(strip->anchoredPosition.x, 80.0f);
  EXPECT_LT(AngleGap(lever->transform()->localEulerAngles().x, 22.5f), 1e-3f);
  // The lever's tween lasts 2 s, so after one it still counts.
  EXPECT_EQ(InvokeStatic("Tween", "CountOn", {Value(lever)}).value().AsInt(), 1);
}

}  // namespace
}  // namespace engine
