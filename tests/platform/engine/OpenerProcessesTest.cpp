// The opener is started with exactly its name and the address, and what
// goes wrong is told plainly: a launch that fails, an opener that fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/engine/OpenerProcesses.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

using namespace engine;

namespace {

class OpenerProcessesTest : public ::testing::Test {
 protected:
  // A stand-in opener: writes how many arguments it got and each on a line
  // of its own into handed.txt beside itself, then exits with `status`.
  std::string Opener(const std::string& name, int status) {
    const auto path = dir / name;
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$#\" \"$@\" >> \"$(dirname \"$0\")/handed.txt\"\nexit "
                        << status << "\n";
    ::chmod(path.c_str(), 0700);
    return path.string();
  }
  std::string Handed() const {
    std::ifstream in(dir / "handed.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  prefs_test::ScopedTempDir dir;
  prefs_test::ScopedLogCapture log;
  OpenerProcesses openers;
};

TEST_F(OpenerProcessesTest, TheAddressIsTheOpenersOnlyArgument) {
  const std::string opener = Opener("opener", 0);
  ASSERT_TRUE(openers.Launch(opener, "https://example.org/a b;$(touch pwned)&c"));
  openers.WaitForAll();
  EXPECT_EQ(Handed(), opener + "\n1\nhttps://example.org/a b;$(touch pwned)&c\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  EXPECT_EQ(openers.running(), 0u);
  EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(OpenerProcessesTest, AFailedLaunchSaysWhatFailedAndWhy) {
  const auto missing = (dir / "no-such-opener").string();
  auto launched = openers.Launch(missing, "https://example.org");
  ASSERT_FALSE(launched);
  EXPECT_EQ(launched.error(), "launching the opener '" + missing + "' failed: No such file or directory");
  EXPECT_EQ(openers.running(), 0u);
}

TEST_F(OpenerProcessesTest, AnOpenerThatFailsIsLoggedOnceItEnds) {
  ASSERT_TRUE(openers.Launch(Opener("grumpy", 4), "https://example.org/x"));
  EXPECT_EQ(openers.running(), 1u);
  openers.WaitForAll();
  EXPECT_EQ(openers.running(), 0u);
  ASSERT_EQ(log.Warnings().size(), 1u);
  const std::string line = log.Warnings().front();
  EXPECT_NE(line.find("grumpy' exited with status 4"), std::string::npos) << line;
  EXPECT_NE(line.find("https://example.org/x"), std::string::npos) << line;
}

}  // namespace
