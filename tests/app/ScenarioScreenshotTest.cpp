/*
 * Tests the screenshot command and the runner's use of a window. FakeWindow hooks into the engine
 * of each file's run, counts rendered frames and writes that count in place of a picture, so a
 * test can tell when a shot was taken. The fixture makes a temporary folder the current directory,
 * so relative screenshot paths land there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScreenshot.h"
#include "app/ScenarioWindow.h"
#include "app/TempDirectory.h"

namespace {

// A window that draws nothing: it counts the frames of each file's run that
// reach it and "saves" a screenshot as a file holding the frame count.
class FakeWindow : public app::ScenarioWindow, private engine::FrameHook {
 public:
  struct Run {
    int framesDrawn = 0;
    // Stays -1 until Detach, so a run that was never detached cannot pass for one of 0 frames.
    long framesAtDetach = -1;  // the run's own count, read from its engine as it ends
  };
  std::vector<Run> runs;
  std::vector<std::filesystem::path> shots;
  // The default -1 never matches, since the count of drawn frames starts at 0 and only grows.
  int closeAfterFrames = -1;  // the player closes the window after this many frames of a run

  void Attach(app::GameApp& app) override {
    engine_ = &app.engine();
    engine_->AddHook(this);
    runs.emplace_back();
  }
  void Detach() override {
    // The frame count has to be read here, while the engine pointer is still set; the next lines
    // unhook from the engine and drop it.
    runs.back().framesAtDetach = engine_->time().frameCount;
    engine_->RemoveHook(this);
    engine_ = nullptr;
  }
  std::string stopReason() const override { return closed_ ? "the window was closed" : ""; }
  // Creates no folders, so the parent of the path must exist by the time this is called, or the
  // stream would not open. The returned numbers are fixed and reappear in the report lines.
  engine::Result<app::ScenarioShot> SaveScreenshot(const std::filesystem::path& path) override {
    if (!engine_) return engine::Failure{"not attached"};
    std::ofstream(path) << runs.back().framesDrawn;
    shots.push_back(path);
    return app::ScenarioShot{1280, 720, 300, 12, 40};
  }

 private:
  void Render() override {
    ++runs.back().framesDrawn;
    if (runs.back().framesDrawn == closeAfterFrames) closed_ = true;
  }
  engine::Engine* engine_ = nullptr;
  // Not reset by Attach, so a window closed in one file stays closed for the files after it.
  bool closed_ = false;
};

class ScenarioScreenshotTest : public ::testing::Test {
 protected:
  // dir_ is declared before previous_, so the folder exists first, and previous_ records the old
  // directory before the body switches away from it.
  ScenarioScreenshotTest() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
  // The destructor body runs before the members are destroyed, so the process has left the folder
  // by the time dir_ goes.
  ~ScenarioScreenshotTest() override { std::filesystem::current_path(previous_); }

  std::filesystem::path Write(const std::string& name, const std::string& script) {
    std::ofstream(dir_.path() / name) << script;
    return dir_.path() / name;
  }
  int Play(const std::vector<std::filesystem::path>& files, app::ScenarioWindow* window) {
    app::ScenarioOptions options;
    options.window = window;
    app::ScenarioRunner runner(out_, options);
    return runner.Run(files);
  }
  // The output with the temporary folder's name taken out.
  std::string Output() const {
    std::string text = out_.str();
    const std::string prefix = dir_.path().string() + "/";
    for (size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
    return text;
  }

  app::TempDirectory dir_{"crust-screenshot-test"};
  std::filesystem::path previous_;
  std::ostringstream out_;
};

TEST_F(ScenarioScreenshotTest, HeadlessAScreenshotIsSkippedAndTheFilePlaysOn) {
  const auto file = Write("shot.play", "boot none\nscreenshot shots/menu.png\nframe 2\nexpect realtime > 0\n");
  EXPECT_EQ(Play({file}, nullptr), 0);
  EXPECT_EQ(Output(), "screenshot shots/menu.png skipped: no window\n1 passed, 0 failed\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "shots"));
}

TEST_F(ScenarioScreenshotTest, TheCommandTakesExactlyOnePath) {
  for (const char* line : {"screenshot", "screenshot a.png b.png", "screenshot \"\""}) {
    SCOPED_TRACE(line);
    // The stream belongs to the fixture and would otherwise still hold the previous line's report.
    out_.str("");
    const auto file = Write("bad.play", std::string("boot none\n") + line + "\nexpect realtime > 0\n");
    EXPECT_EQ(Play({file}, nullptr), 1);
    EXPECT_EQ(Output(), "bad.play:2: error: usage: screenshot PATH\n0 passed, 1 failed\n");
  }
}

TEST_F(ScenarioScreenshotTest, InTheWindowEveryFrameOfEachFreshRunIsDrawnAndShotsAreSaved) {
  FakeWindow window;
  const auto one = Write("one.play", "boot none\nframe 3\nscreenshot shots/deep/one.png\nframe 2\n");
  const auto two = Write("two.play", "boot none\nwait 0.5\nscreenshot two.png\n");
  EXPECT_EQ(Play({one, two}, &window), 0);
  ASSERT_EQ(window.runs.size(), 2u);
  EXPECT_EQ(window.runs[0].framesDrawn, 1 + 3 + 2);  // boot's frame included
  // Boot's frame, then 0.5 s at 60 frames a second.
  EXPECT_EQ(window.runs[1].framesDrawn, 1 + 30);
  EXPECT_EQ(window.runs[0].framesAtDetach, 6);
  EXPECT_EQ(window.shots, (std::vector<std::filesystem::path>{"shots/deep/one.png", "two.png"}));
  // Saved at the command, before the frames that follow it.
  std::ifstream shot(dir_.path() / "shots/deep/one.png");
  int framesAtShot = 0;
  shot >> framesAtShot;
  // Boot's frame and the 3 before the command; the 2 later frames are not in it.
  EXPECT_EQ(framesAtShot, 4);
  EXPECT_EQ(Output(),
            "screenshot shots/deep/one.png (1280x720, 300 colours, 12 meshes, 40 UI triangles)\n"
            "screenshot two.png (1280x720, 300 colours, 12 meshes, 40 UI triangles)\n"
            "0 passed, 0 failed\n");
}

TEST_F(ScenarioScreenshotTest, ClosingTheWindowEndsTheFileAndTheRun) {
  FakeWindow window;
  window.closeAfterFrames = 5;
  const auto one = Write("one.play", "boot none\nframe 10\nexpect realtime > 0\n");
  const auto two = Write("two.play", "boot none\n");
  EXPECT_EQ(Play({one, two}, &window), 1);
  EXPECT_EQ(window.runs.size(), 1u);
  EXPECT_EQ(Output(),
            "one.play:3: error: the window was closed\n"
            "two.play:0: error: not played: the window was closed\n"
            "0 passed, 2 failed\n");
}

}  // namespace
