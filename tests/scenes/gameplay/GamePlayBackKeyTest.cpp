// Escape (or a controller's Start button) in a level built by "_GamePlay":
// it presses the HUD's pause button, and the pause screen's resume button
// while paused, so the game's own pause runs (time scale, music, screen).
#include <gtest/gtest.h>

#include <functional>

#include "gameplay/GamePlayScript.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/UiObjects.h"
#include "scenes/SceneCatalog.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"

namespace gameplay_scene_test {
namespace {

class GamePlayBackKeyTest : public GamePlaySceneTest {
 protected:
  GamePlayBackKeyTest() { scenes::BindGameTypes(); }

  void PressAndLetGo(const std::function<void(bool)>& key) {
    key(true);
    engine.Frame();
    key(false);
    engine.Frame();
  }
  static void Escape(bool down) {
    down ? engine::Input::PostKeyDown(engine::KeyCode::Escape) : engine::Input::PostKeyUp(engine::KeyCode::Escape);
  }
  static void Start(bool down) { engine::Input::PostGamepadButton(engine::GamepadButton::Start, down); }
  static bool Paused() {
    return GamePlayScript::_instance->pauseScreen->activeSelf() && engine::Time::timeScale() < 0.001f;
  }
};

TEST_F(GamePlayBackKeyTest, EscapeAndStartPauseAndResumeThroughTheHudButtons) {
  Load();
  ASSERT_FALSE(Paused());
  for (const auto& key : {std::function<void(bool)>(Escape), std::function<void(bool)>(Start)}) {
    PressAndLetGo(key);
    EXPECT_TRUE(Paused());
    engine.Frame();
    EXPECT_TRUE(Paused()) << "one press, one pause";
    PressAndLetGo(key);
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST_F(GamePlayBackKeyTest, WithThePauseButtonOffTheScreenEscapeDoesNothing) {
  Load();
  auto* pause = engine::FindByPath("/Canvas/PauseButton")->GetComponent<engine::Button>();
  pause->interactable = false;
  PressAndLetGo(Escape);
  EXPECT_FALSE(Paused());
  pause->interactable = true;
  pause->gameObject()->SetActive(false);
  PressAndLetGo(Escape);
  EXPECT_FALSE(Paused());
  pause->gameObject()->SetActive(true);
  PressAndLetGo(Escape);
  EXPECT_TRUE(Paused());
}

// An end screen's own buttons decide what comes next: the key neither pauses
// over it nor presses anything on it.
TEST_F(GamePlayBackKeyTest, OverAnEndScreenEscapeDoesNothing) {
  Load();
  for (const char* screen : {"/Canvas/LevelCompleteScreen", "/Canvas/LevelFailedScreen"}) {
    SCOPED_TRACE(screen);
    engine::FindByPath(screen)->SetActive(true);
    PressAndLetGo(Escape);
    EXPECT_FALSE(Paused());
    engine::FindByPath(screen)->SetActive(false);
  }
  PressAndLetGo(Escape);
  EXPECT_TRUE(Paused()) << "the key works again once the screen has gone";
}

// While riding, the arrows steer; once paused they move between the pause
// screen's buttons, and Return presses the focused one.
TEST_F(GamePlayBackKeyTest, ArrowsWorkThePauseScreenOnlyWhilePaused) {
  engine::PointerRouter router(engine);  // the navigator rides with it, as in the game
  Load();
  engine::FindByPath("/Canvas/BikeControlBtns")->SetActive(true);
  auto arrow = [](bool down) {
    down ? engine::Input::PostKeyDown(engine::KeyCode::DownArrow)
         : engine::Input::PostKeyUp(engine::KeyCode::DownArrow);
  };
  PressAndLetGo(arrow);
  EXPECT_EQ(engine::UiNavigator::FocusedButton(), nullptr) << "riding: the arrow is the bike's";
  PressAndLetGo(Escape);
  ASSERT_TRUE(Paused());
  PressAndLetGo(arrow);
  const engine::Button* focused = engine::UiNavigator::FocusedButton();
  ASSERT_NE(focused, nullptr);
  const engine::GameObject* above = focused->gameObject();
  while (above && above != GamePlayScript::_instance->pauseScreen.get()) above = above->parent();
  EXPECT_NE(above, nullptr) << focused->gameObject()->name() << " is not on the pause screen";
}

}  // namespace
}  // namespace gameplay_scene_test
