/*
 * Checks how the engine opens addresses, keeps screen and quality settings, and turns posted input
 * into per-frame state. Each test builds its own Engine, and the static calls on Application,
 * Screen and Input are checked against it. An allowed address is recorded in lastOpenedUrl and,
 * when urlOpener names a program, also handed to that program. Input waits in a queue until Frame
 * runs, so the input tests step frame by frame and look at the state after each one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

using namespace engine;

namespace {

// The scheme is matched without regard to case, as the HTTPS row shows. An allowed scheme is not
// enough by itself: a line break later in the address or a dash before the scheme still gets it
// refused.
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
      {"-https://example.org", false},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so an address left by the one before cannot pass for this one.
    engine.app().lastOpenedUrl.clear();
    Application::OpenURL(c.url);
    // The check for an empty record matters for the empty address: nothing is recorded, yet the
    // cleared string equals the address, and the comparison alone would count it as opened.
    EXPECT_EQ(engine.app().lastOpenedUrl == c.url && !engine.app().lastOpenedUrl.empty(), c.opened) << c.url;
  }
}

// With an opener (the desktop's), each allowed address is recorded as the
// game gave it and handed over in the opener's form; a refused one is
// neither. Without one (headless, scenarios) addresses are only recorded.
TEST(ApplicationTest, AllowedAddressesAreRecordedAndHandedToTheOpener) {
  Engine engine;
  prefs_test::ScopedTempDir dir;
  prefs_test::ScopedLogCapture log;
  const auto opener = dir / "opener";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/handed.txt\"\n";
  ::chmod(opener.c_str(), 0700);
  // Reading also removes the file, so each case sees only its own hand-over. When the opener never
  // ran there is no file, and the result is an empty string.
  auto handed = [&dir] {
    std::ifstream in(dir / "handed.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(dir / "handed.txt");
    return text.str();
  };
  struct Case {
    const char* url;
    const char* handed;  // nullptr: refused, nothing recorded or handed
  };
  const Case cases[] = {
      {"https://crust-courier.example/privacy", "https://crust-courier.example/privacy"},
      {"market://details?id=com.crustcourier.game",
       "https://play.google.com/store/apps/details?id=com.crustcourier.game"},
      {"market://search?q=pub:Maker", "https://play.google.com/store/search?q=pub:Maker"},
      {"-https://example.org", nullptr},
      {"https://example.org/\tx", nullptr},
      {"file:///etc/passwd", nullptr},
  };
  engine.app().urlOpener = opener.string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    engine.app().lastOpenedUrl.clear();
    // The log capture spans all the cases, so each one compares against the count taken just
    // before it.
    const size_t warnings = log.Warnings().size();
    Application::OpenURL(c.url);
    // The opener runs on its own, and its file can be read reliably only once it has finished.
    engine.app().openers.WaitForAll();
    // The record holds the address as given, even where the opener receives the rewritten one.
    EXPECT_EQ(engine.app().lastOpenedUrl, c.handed ? c.url : "");
    EXPECT_EQ(handed(), c.handed ? std::string(c.handed) + "\n" : "");
    EXPECT_EQ(log.Warnings().size(), warnings + (c.handed ? 0 : 1));
  }
  // With no opener set the address is still recorded, but nothing is started and no file appears.
  engine.app().urlOpener.clear();
  Application::OpenURL("https://example.org/recorded-only");
  EXPECT_EQ(engine.app().lastOpenedUrl, "https://example.org/recorded-only");
  EXPECT_EQ(engine.app().openers.running(), 0u);
  EXPECT_EQ(handed(), "");
}

TEST(ApplicationTest, ALaunchFailureIsLoggedWithItsCause) {
  Engine engine;
  prefs_test::ScopedLogCapture log;
  engine.app().urlOpener = "/nonexistent/opener";
  Application::OpenURL("https://example.org/rate");
  // The address is recorded although the launch fails, so the record tells what was asked for and
  // not what was shown.
  EXPECT_EQ(engine.app().lastOpenedUrl, "https://example.org/rate");
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_EQ(log.Warnings().front(),
            "OpenURL: launching the opener '/nonexistent/opener' failed: No such file or directory (for "
            "\"https://example.org/rate\")");
}

TEST(ApplicationTest, ScreenAndQualitySettingsAreKept) {
  Engine engine;
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  // Levels outside 0 to 5 are clamped to the nearer end: 9 is kept as 5 and -1 as 0.
  for (auto [asked, kept] : {std::pair{3, 3}, {5, 5}, {9, 5}, {-1, 0}}) {
    QualitySettings::SetQualityLevel(asked);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), kept) << asked;
  }
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
}

// The press goes through two frames: down and held in the first, up in the second. By then neither
// GetKeyDown nor anyKey reports it.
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

// The touch is still counted in the frame where it ends, so code reading touches can see the Ended
// phase. It disappears one frame later.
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

// A browser on a slow frame hands over a quick tap's down and up together.
TEST(InputTest, AFingerDownAndUpBetweenTwoFramesStillBeginsThenEnds) {
  Engine engine;
  const int finger = Input::PostTouchDown({480, 270});
  Input::PostTouchUp(finger);
  // Both events are already waiting here, but the frame delivers only the first. Were they merged,
  // the touch could end without anyone seeing it begin.
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  engine.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
