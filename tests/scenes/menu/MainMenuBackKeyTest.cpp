// Escape in "_MainMenu" booted as the game boots it: the phone's back button.
// It closes the open screen (its Back, Close or No button) and, on the main
// panel, opens the quit confirmation, which it closes again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiObjects.h"

namespace menu_scene_test {
namespace {

class MainMenuBackKeyTest : public ::testing::Test {
 public:
  MainMenuBackKeyTest() { game.Boot("_MainMenu"); }

  void Escape() {
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    game.engine().Frame();
    game.engine().Frame();
  }
  static void Click(const std::string& path) {
    engine::GameObject* object = engine::FindByPath(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->GetComponent<engine::Button>()->Click()) << path;
  }
  static bool Active(const std::string& path) {
    engine::GameObject* object = engine::FindByPath(path);
    return object && object->activeInHierarchy();
  }

  app::TempDirectory dir{"crust-menu-back"};
  app::GameApp game{app::QuietAppOptions(dir.path())};
};

TEST_F(MainMenuBackKeyTest, EscapeClosesTheOpenScreenAndOnTheMainPanelAsksToQuit) {
  const struct {
    const char* opener;  // the button that opens the screen
    const char* screen;
  } screens[] = {
      {"/Canvas/Header/SettingsButton", "/Canvas/SettingsPanel"},
      {"/Canvas/MainPanel/Play", "/Canvas/LevelSelection"},
      {"/Canvas/MainPanel/Garage", "/Canvas/Garage"},
      {"/Canvas/MainPanel/Store", "/Canvas/StorePanel"},
      {"/Canvas/MainPanel/FreeCoins", "/Canvas/WatchVideoStorePanel"},
  };
  for (const auto& s : screens) {
    Click(s.opener);
    ASSERT_TRUE(Active(s.screen)) << s.screen;
    Escape();
    EXPECT_FALSE(Active(s.screen)) << s.screen;
    EXPECT_TRUE(Active("/Canvas/MainPanel")) << s.screen;
    EXPECT_FALSE(Active("/Canvas/QuitPanel")) << s.screen << ": one press closes one screen";
  }
  Escape();
  EXPECT_TRUE(Active("/Canvas/QuitPanel"));
  Escape();
  EXPECT_FALSE(Active("/Canvas/QuitPanel"));
  EXPECT_FALSE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace menu_scene_test
