/*
 * Checks that a file sink whose log and folder are deleted while it is in use creates both again
 * and loses none of the lines written afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/ScopedTempDir.h"

namespace {

// Cuts each line after its first space, dropping the leading field and keeping the level and the
// message. A line without a space is kept whole, since npos + 1 wraps to 0.
std::vector<std::string> Texts(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> texts;
  for (std::string line; std::getline(in, line);) texts.push_back(line.substr(line.find(' ') + 1));
  return texts;
}

// Before, the lines went on into the removed file, the line telling of the
// removal among them, and vanished with it.
TEST(FileSinkTest, ALogRemovedWithItsFolderIsMadeAgainAtTheNextLine) {
  prefs_test::ScopedTempDir dir;
  const auto path = dir / "crust-courier" / "crust-courier.log";
  std::filesystem::create_directories(path.parent_path());
  engine::FileSink sink(path.string());
  sink.Write({engine::LogLevel::Info, engine::LogChannel::Engine, "before"});
  std::filesystem::remove_all(path.parent_path());
  sink.Write({engine::LogLevel::Error, engine::LogChannel::Engine, "the folder went away"});
  sink.Write({engine::LogLevel::Info, engine::LogChannel::Engine, "after"});
  // The line "before" went with the old file. The first line after the removal must already be in
  // the new one.
  EXPECT_EQ(Texts(path), (std::vector<std::string>{"[error] the folder went away", "[info] after"}));
}

}  // namespace
