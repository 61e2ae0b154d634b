#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "app/TempDirectory.h"

namespace {

// The window mode as the executable would pass it, recording its calls.
int desktopCalls = 0;
std::optional<int> desktopAnswer;
std::optional<int> FakeDesktop(const app::CommandLine&, std::ostream&) {
  ++desktopCalls;
  return desktopAnswer;
}

// A display for the length of a test, whatever the machine has.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() {
    if (const char* display = std::getenv("DISPLAY")) savedDisplay = display;
    setenv("DISPLAY", ":77", 1);
    desktopCalls = 0;
    desktopAnswer.reset();
    options.dataDir = dir.path();
    options.seconds = 0.05;
  }
  ~CommandLineTest() override {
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
  desktopAnswer = 3;
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 3);
  EXPECT_EQ(desktopCalls, 1);
  EXPECT_EQ(out.str(), "");
}

TEST_F(CommandLineTest, HeadlessNeverOpensTheWindow) {
  options.headless = true;
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 0);
  EXPECT_EQ(desktopCalls, 0);
  EXPECT_NE(out.str().find("headless"), std::string::npos) << out.str();
}

TEST_F(CommandLineTest, WhenNoWindowOpensTheGamePlaysHeadless) {
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 0);
  EXPECT_EQ(desktopCalls, 1);
  EXPECT_NE(out.str().find("headless"), std::string::npos) << out.str();
}

TEST_F(CommandLineTest, AScreenshotWithoutAWindowIsAnError) {
  options.screenshot = dir.path() / "frame.png";
  EXPECT_EQ(app::RunGame(options, out, FakeDesktop), 1);
  EXPECT_NE(out.str().find("--screenshot needs a window"), std::string::npos) << out.str();
  EXPECT_FALSE(std::filesystem::exists(*options.screenshot));
}

}  // namespace
