/*
 * Checks how app::RunGame chooses between the window, a headless run and scripted play, and which
 * argument combinations DescribeOptions accepts. RunGame takes the window mode as a function, so
 * most tests hand it FakeDesktop, which counts its calls, probes the data directory lock and
 * returns desktopAnswer. An empty answer stands for a window that did not open, and a number is
 * the exit code RunGame passes on. Those variables outlive a test, so the fixture resets them
 * before each one.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/TempDirectory.h"
#include "platform/prefs/DataDirectoryLock.h"

namespace {

// The window mode as the executable would pass it, recording its calls.
int desktopCalls = 0;
std::optional<int> desktopAnswer;
// Whether the data directory was locked against another copy while it ran.
std::optional<engine::DataDirectoryLock::Status> lockSeenByAnother;
std::optional<int> FakeDesktop(const app::CommandLine& options, std::ostream&) {
  ++desktopCalls;
  // Trying the lock from inside the window mode shows whether RunGame already holds it at that
  // moment, not just before or after.
  if (options.dataDir) lockSeenByAnother = engine::DataDirectoryLock::Take(*options.dataDir).status();
  return desktopAnswer;
}

// A display for the length of a test, whatever the machine has.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() {
    // The value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid once the environment changes.
    if (const char* display = std::getenv("DISPLAY")) savedDisplay = display;
    setenv("DISPLAY", ":77", 1);
    desktopCalls = 0;
    desktopAnswer.reset();
    lockSeenByAnother.reset();
    options.dataDir = dir.path();
    // Keeps the tests that really play headless short.
    options.seconds = 0.05;
  }
  ~CommandLineTest() override {
    // A DISPLAY that was absent is removed again rather than left as an empty string, which would
    // count as set.
    if (savedDisplay)
      setenv("DISPLAY", savedDisplay->c_str(), 1);
    else
      unsetenv("DISPLAY");
  }

  std::optional<std::string> savedDisplay;
  app::TempDirectory dir{"crust-command-line"};
  app::CommandLine options;
  std::ostringstream out;
};

TEST_F(CommandLineTest, WithADisplayTheWindowPlaysAndItsExitCodeIsTheGames) {
  // 3 is neither success nor the 1 that RunGame returns for its own errors, so it can only have
  // come from the window.
  desktopAnswer = 3;
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 3);
  EXPECT_EQ(desktopCalls, 1);
  EXPECT_EQ(out.str(), "");
}

TEST_F(CommandLineTest, AnErrorOutOfTheGameIsReportedAndFailsTheRun) {
  auto breaking = [](const app::CommandLine&, std::ostream&) -> std::optional<int> {
    throw std::runtime_error("the window's context is lost");
  };
  EXPECT_EQ(app::RunGame(options, out, breaking), 1);
  EXPECT_NE(out.str().find("the window's context is lost"), std::string::npos) << out.str();
}

TEST_F(CommandLineTest, TheWindowKeepsASecondCopyOffItsDataDirectory) {
  desktopAnswer = 0;
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 0);
  // The probe ran in this same process, so a second Take is refused even without a second
  // executable.
  EXPECT_EQ(lockSeenByAnother, engine::DataDirectoryLock::Status::HeldByAnother);

  const auto firstCopy = engine::DataDirectoryLock::Take(dir.path());
  // Held here also proves that the first RunGame released the lock on returning. The named
  // variable then keeps it taken during the next call.
  ASSERT_EQ(firstCopy.status(), engine::DataDirectoryLock::Status::Held);
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 1);
  // Still 1 from the first run: the lock is checked before the window is asked for.
  EXPECT_EQ(desktopCalls, 1) << "the second copy plays nothing";
  const std::string said = out.str();
  EXPECT_NE(said.find("already playing"), std::string::npos) << said;
  EXPECT_NE(said.find(dir.path().string()), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(CommandLineTest, HeadlessNeverOpensTheWindow) {
  options.headless = true;
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 0);
  EXPECT_EQ(desktopCalls, 0);
  EXPECT_NE(out.str().find("headless"), std::string::npos) << out.str();
}

TEST_F(CommandLineTest, WhenNoWindowOpensTheGamePlaysHeadless) {
  // desktopAnswer was left empty by the fixture, so the window is tried once and RunGame then
  // falls back to headless play.
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 0);
  EXPECT_EQ(desktopCalls, 1);
  EXPECT_NE(out.str().find("headless"), std::string::npos) << out.str();
}

TEST_F(CommandLineTest, AScreenshotWithoutAWindowIsAnError) {
  options.screenshot = dir.path() / "frame.png";
  // The same empty answer gives no fallback here: a requested picture turns the missing window
  // into exit code 1.
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 1);
  EXPECT_NE(out.str().find("--screenshot needs a window"), std::string::npos) << out.str();
  EXPECT_FALSE(std::filesystem::exists(*options.screenshot));
}

TEST_F(CommandLineTest, ScriptsPlayHeadlessWithoutWindowEvenWithADisplay) {
  options.scripts = {dir.path() / "one.play"};
  // The temporary stream is flushed and closed at the end of this statement, so RunGame reads the
  // whole script.
  std::ofstream(options.scripts[0]) << "boot none\nexpect realtime > 0\n";
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 0);
  EXPECT_EQ(desktopCalls, 0);
  // The tally counts scripts, not their lines: two lines in one file make one pass.
  EXPECT_EQ(out.str(), "1 passed, 0 failed\n");
}

TEST_F(CommandLineTest, WindowedScriptsAreTheWindowsToPlay) {
  // The script file is never written. FakeDesktop does not read it, so the 0 shows that RunGame
  // leaves the scripts to the window.
  options.scripts = {dir.path() / "one.play"};
  options.window = true;
  desktopAnswer = 0;
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 0);
  EXPECT_EQ(desktopCalls, 1);
}

TEST_F(CommandLineTest, WindowedScriptsWithoutAWindowAreAnErrorNotAHeadlessRun) {
  options.scripts = {dir.path() / "one.play"};
  std::ofstream(options.scripts[0]) << "boot none\n";
  options.window = true;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::optional<std::string> savedWayland = wayland ? std::optional<std::string>(wayland) : std::nullopt;
  // Either variable can announce a display, so the case without one needs both gone. The fixture
  // restores only DISPLAY, so this test puts WAYLAND_DISPLAY back itself.
  unsetenv("WAYLAND_DISPLAY");
  struct Case {
    bool display;
    int expectedDesktopCalls;
    const char* why;
  };
  // Without a display RunGame refuses before asking for the window, hence 0 calls; with one it
  // asks once and gets the empty answer.
  const Case cases[] = {{false, 0, "there is none"}, {true, 1, "no window opened on it"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    desktopCalls = 0;
    // The whole output is compared below, so text from the previous case must go.
    out.str("");
    c.display ? setenv("DISPLAY", ":77", 1) : unsetenv("DISPLAY");
    EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 1);
    EXPECT_EQ(desktopCalls, c.expectedDesktopCalls);
    EXPECT_EQ(out.str(), std::string("crust-courier: --window needs a display and ") + c.why + "; nothing played\n");
  }
  if (savedWayland) setenv("WAYLAND_DISPLAY", savedWayland->c_str(), 1);
}

TEST_F(CommandLineTest, WindowNeedsScriptsAndExcludesHeadless) {
  const auto script = (dir.path() / "one.play").string();
  std::ofstream(script) << "";
  struct Case {
    std::vector<std::string> args;
    bool parses;
  };
  const Case cases[] = {
      {{"--window", "--script", script}, true},
      {{"--window"}, false},
      {{"--window", "--headless", "--script", script}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " ... (" + std::to_string(c.args.size()) + " args)");
    // CLI11 options write into the variables they are bound to, so parsed is declared before cli
    // and outlives it. Both are new for each case, so no flag carries over.
    app::CommandLine parsed;
    CLI::App cli;
    app::DescribeOptions(cli, parsed);
    std::vector<std::string> reversed(c.args.rbegin(), c.args.rend());  // CLI11 takes the arguments back to front
    bool parses = true;
    try {
      cli.parse(reversed);
    } catch (const CLI::ParseError&) {
      parses = false;
    }
    EXPECT_EQ(parses, c.parses);
    if (parses) {
      EXPECT_TRUE(parsed.window);
    }
  }
}

}  // namespace
