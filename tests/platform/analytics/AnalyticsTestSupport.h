// An engine on the virtual clock with both analytics services fresh and the
// log captured, and a scratch folder for the events files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsFiles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace analytics_test {

// A file that is missing gives an empty list, since the stream never opens and the first getline
// fails. A last line without a newline is still returned.
inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, so the engine and the sink exist
  // before the services are reset and the sink is added.
  AnalyticsTest() {
    engine::ResetAnalyticsServices();
    engine::Logger::Instance().AddSink(capture);
    folder = std::filesystem::temp_directory_path() /
             ("crust-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test name give the same path again, so leftovers of an earlier run must go
    // before the folder is made.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // The body runs before the members are destroyed, so the sink and path are still there to use.
  ~AnalyticsTest() override {
    engine::ResetAnalyticsServices();
    engine::Logger::Instance().RemoveSink(capture);
    std::filesystem::remove_all(folder);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Frame();
  }

  engine::Engine eng;  // 1/60 s frames
  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
  std::filesystem::path folder;
};

}  // namespace analytics_test
