#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "AnalyticsTestSupport.h"
#include "platform/analytics/JsonLinesFile.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

namespace {

using analytics_test::ReadLines;

// A file-size limit stands in for a full disk: a write past it stops short
// (or fails), as on a disk that fills. Lifted again when the test ends.
class FullDisk {
 public:
  explicit FullDisk(std::uintmax_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit must fail, not kill the test
    getrlimit(RLIMIT_FSIZE, &free_);
    rlimit full = free_;
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &free_); }

 private:
  rlimit free_{};
};

// Before, the part of a line that fitted stayed, and the next line written
// once the disk had room ran on from it: one torn line, two events lost.
TEST(JsonLinesFileTest, ALineTheDiskCutsShortIsTakenBackAndTheNextStartsOnItsOwn) {
  prefs_test::ScopedTempDir dir;
  prefs_test::ScopedLogCapture log;
  const auto path = dir / "analytics-events.jsonl";
  engine::JsonLinesFile file;
  file.Open(path);
  ASSERT_TRUE(file.Append(R"({"name":"first"})"));
  {
    FullDisk full(std::filesystem::file_size(path) + 10);
    EXPECT_FALSE(file.Append(R"({"name":"this line does not fit"})"));
    EXPECT_FALSE(file.Append(R"({"name":"nor this one"})"));
  }
  EXPECT_TRUE(file.Append(R"({"name":"after"})"));
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{R"({"name":"first"})", R"({"name":"after"})"}));
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings()[0].find("writing " + path.string() + " failed"), std::string::npos) << log.Warnings()[0];
}

// Before, the lines went on into the removed file and vanished with it.
TEST(JsonLinesFileTest, AFileRemovedWhileOpenIsStartedAgainAtTheNextLine) {
  prefs_test::ScopedTempDir dir;
  prefs_test::ScopedLogCapture log;
  const auto path = dir / "crust-courier" / "analytics-events.jsonl";
  std::filesystem::create_directories(path.parent_path());
  engine::JsonLinesFile file;
  file.Open(path);
  ASSERT_TRUE(file.Append(R"({"name":"before"})"));
  std::filesystem::remove_all(path.parent_path());
  EXPECT_TRUE(file.Append(R"({"name":"after"})"));
  EXPECT_TRUE(file.Append(R"({"name":"later"})"));
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{R"({"name":"after"})", R"({"name":"later"})"}));
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"analytics: " + path.string() +
                                                      " was removed while the game ran; started it again"}));
}

}  // namespace
