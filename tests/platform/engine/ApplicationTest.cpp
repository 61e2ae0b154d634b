#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

TEST(ApplicationTest, OnlyWebAndStoreAddressesAreOpened) {
  Engine engine;
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.x", true},
      {"http://example.org/games", true},
      {"market://details?id=com.x", true},
      {"HTTPS://example.org", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"; rm -rf ~", false},
      {"", false},
      {"https://example.org/\nsecond-line", false},
  };
  for (const auto& c : cases) {
    engine.app().lastOpenedUrl.clear();
    Application::OpenURL(c.url);
    EXPECT_EQ(engine.app().lastOpenedUrl == c.url && !engine.app().lastOpenedUrl.empty(), c.opened) << c.url;
  }
}

TEST(ApplicationTest, ScreenAndQualitySettingsAreKept) {
  Engine engine;
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  for (auto [asked, kept] : {std::pair{3, 3}, {5, 5}, {9, 5}, {-1, 0}}) {
    QualitySettings::SetQualityLevel(asked);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), kept) << asked;
  }
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
}

TEST(InputTest, APressIsDownForExactlyOneFrame) {
  Engine engine;
  Input::PostKeyPress(KeyCode::Space);
  EXPECT_FALSE(Input::anyKeyDown()) << "input posted between frames waits for the next one";
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  engine.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST(InputTest, ATapBeginsThenEndsAndIsGone) {
  Engine engine;
  Input::PostTap({960, 540});
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 960);
  EXPECT_TRUE(Input::anyKeyDown());
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  engine.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
