// The loader's demonstration scenes, driven through their buttons as a
// player would, and the timed return to the menu.
#include <gtest/gtest.h>

#include "loading/LoaderFixture.h"
#include "loading/SceneSwitch_GP.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "scenes/SceneCatalog.h"

namespace {

class DemoScenesTest : public loader_test::LoaderTest {
 protected:
  DemoScenesTest() {
    scenes::BindGameTypes();  // the buttons call their operations by name
    engine.scenes().Register("_MainMenu", [] { engine::GameObject::Create("MainMenuStandIn"); });
    engine.scenes().LoadScene("BigScene");
    // A requested load takes effect during a frame, so one has to run before the tests can look
    // for the scene's objects.
    Frames(1);
  }
  // A failed ASSERT returns from this helper only; the calling test carries on with its next line.
  void Click(const char* path) {
    auto* object = engine::FindByPath(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->GetComponent<engine::Button>()->Click()) << path;
  }
};

TEST_F(DemoScenesTest, TheFirstButtonLoadsTheBigSceneAgainBehindTheLoadingScreen) {
  // Renames the canvas of the scene now loaded, so that the /Canvas path checked at the end can
  // only be found in the newly loaded one.
  engine::FindObject("Canvas")->SetName("OldCanvas");
  Click("/OldCanvas/LoadLevel");
  Frames(1);
  EXPECT_EQ(Scene(), "LoadScreen");
  EXPECT_GT(FramesUntil("BigScene"), 30);
  EXPECT_NE(engine::FindByPath("/Canvas/LoadLevel"), nullptr);
}

TEST_F(DemoScenesTest, TheSecondButtonWaitsForAKeyPress) {
  Click("/Canvas/LoadLevel2");
  Frames(1);
  EXPECT_EQ(Scene(), "LoadScreenPressToContinue");
  Frames(120);
  EXPECT_EQ(Scene(), "LoadScreenPressToContinue");
  EXPECT_TRUE(engine::FindByPath("/Canvas/PressAnyKey")->GetComponent<engine::Text>()->enabled());
  // The tap stands in for the key press. BigScene must then be active on the second frame.
  engine::Input::PostTap({100, 100});
  EXPECT_EQ(FramesUntil("BigScene", 5), 2);
}

TEST_F(DemoScenesTest, TheAddSceneButtonShowsTheSliderWhileTheSceneIsAdded) {
  auto* slider = engine::FindByPath("/Canvas/AddictiveSlider");
  ASSERT_NE(slider, nullptr);
  EXPECT_FALSE(slider->activeSelf()) << "hidden when the scene starts";
  Click("/Canvas/LoadAsync");
  EXPECT_TRUE(slider->activeSelf());
  Frames(20);
  EXPECT_GT(slider->GetComponent<engine::Slider>()->value(), 0);
  // No scene is called "never", so this just runs the 40 frames out.
  FramesUntil("never", 40);
  EXPECT_FALSE(slider->activeSelf()) << "hidden again at the end";
  // The added scene joins the first instead of replacing it, and BigScene stays the active one.
  EXPECT_EQ(engine.scenes().sceneCount(), 2);
  EXPECT_EQ(Scene(), "BigScene");
  EXPECT_NE(engine::FindObject("AddictiveRoot"), nullptr);
}

TEST_F(DemoScenesTest, TheBigSceneFadesInFromBlack) {
  auto* cover = engine::FindByPath("/Canvas/Blackout");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeSelf());
  // At 64 frames a second this is five seconds and eight frames, by which time the cover must have
  // switched itself off.
  Frames(64 * 5 + 8);
  EXPECT_FALSE(cover->activeSelf());
}

TEST_F(DemoScenesTest, SceneSwitchReturnsToTheMenuThroughTheLoadingScreenAfterItsTime) {
  auto* sceneSwitch = engine::GameObject::Create("Switch")->AddComponent<SceneSwitch_GP>();
  sceneSwitch->time = 2;
  // Two seconds are 128 frames. After 126 the switch must not have fired; the four frames that
  // follow pass the mark and leave room for the load to take effect.
  Frames(64 * 2 - 2);
  EXPECT_EQ(Scene(), "BigScene");
  Frames(4);
  EXPECT_EQ(Scene(), "LoadScreen");
  FramesUntil("_MainMenu");
  EXPECT_EQ(Scene(), "_MainMenu");
}

}  // namespace
