// The level's driving buttons under real pointers, with the pointer router an
// app run has: they hold while a finger stays on them, two thumbs ride and
// steer at once, and the steering slider springs back when its thumb lifts.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/GamePlayScript.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiObjects.h"
#include "scenes/SceneCatalog.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"

namespace gameplay_scene_test {
namespace {

using engine::InputState;

class HudDrivingControlsTest : public GamePlaySceneTest {
 protected:
  HudDrivingControlsTest() { scenes::BindGameTypes(); }

  // The headless screen is the canvas's size: a canvas point is a pixel.
  static engine::Vector2 CentreOf(const std::string& path) {
    return engine::CanvasRectOf(engine::FindByPath(path)).center();
  }
  void TouchDown(int finger, engine::Vector2 at) {
    engine.input().Post({InputState::Event::TouchDown, engine::KeyCode::None, at, finger});
  }
  void TouchUp(int finger) { engine.input().Post({InputState::Event::TouchUp, engine::KeyCode::None, {}, finger}); }

  engine::PointerRouter router{engine};
};

const std::string kPad = "/Canvas/BikeControlBtns/gpButtons/";

TEST_F(HudDrivingControlsTest, TwoThumbsRideAndSteerAndEachLetsGoOfItsOwn) {
  Load();
  engine::MotorbikeController* bike = Controller();
  ASSERT_TRUE(bike->ControlsShown());
  TouchDown(1, CentreOf(kPad + "Left"));
  TouchDown(2, CentreOf(kPad + "Accelerate"));
  Run(0.5);
  EXPECT_TRUE(bike->ThrottleHeld());
  EXPECT_FLOAT_EQ(bike->SteerAmount(), -1);
  EXPECT_GT(bike->ForwardSpeed(), 1.0f);

  TouchUp(1);
  engine.Frame();
  EXPECT_FLOAT_EQ(bike->steerButtonInput, 0) << "the lifted thumb lets go";
  Run(0.2);
  EXPECT_FLOAT_EQ(bike->SteerAmount(), 0) << "and the bars are straight again";
  EXPECT_TRUE(bike->throttleInput) << "the other still rides";
  TouchDown(3, CentreOf(kPad + "Brake"));
  engine.Frame();
  EXPECT_TRUE(bike->BrakeHeld());
  TouchUp(3);
  TouchUp(2);
  engine.Frame();
  EXPECT_FALSE(bike->throttleInput);
  EXPECT_FALSE(bike->brakeInput);
  const float rolling = bike->ForwardSpeed();
  Run(0.5);
  EXPECT_LT(bike->ForwardSpeed(), rolling) << "coasting, nothing latched";
}

TEST_F(HudDrivingControlsTest, TheSteeringSliderFollowsTheThumbAndSpringsBack) {
  Load();
  GamePlayScript::_instance->gpButtons->SetActive(false);
  GamePlayScript::_instance->rccButtons->SetActive(true);
  const std::string path = "/Canvas/BikeControlBtns/rccButtons/Steering";
  const engine::Rect rect = engine::CanvasRectOf(engine::FindByPath(path));
  auto* slider = engine::FindByPath(path)->GetComponent<engine::Slider>();
  TouchDown(5, {rect.xMin() + rect.width * 0.75f, rect.center().y});
  engine.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_FLOAT_EQ(Controller()->steerInput, 0.5f);
  TouchUp(5);
  engine.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(Controller()->steerInput, 0);
}

}  // namespace
}  // namespace gameplay_scene_test
