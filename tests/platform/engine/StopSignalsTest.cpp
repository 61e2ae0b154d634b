/*
 * Raises real signals inside the test process and checks how the frame loop answers. The fixture
 * installs the handling before the test body and clears it afterwards, so a raise in between is
 * recorded instead of ending the process. The body runs once per signal in the value list and
 * reads the outcome in three places: the recorded signal number, the application's quit flag and
 * the captured log.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StopSignals.h"

namespace {

class StopSignalsTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine::Logger::Instance().AddSink(log);
    engine::StopSignals::Install();
  }
  void TearDown() override {
    engine::StopSignals::Clear();
    engine::Logger::Instance().RemoveSink(log);
  }
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

// The signal is only recorded; the next frame says so once and asks the
// app to quit, which every run loop (window, headless, autoplay) obeys.
TEST_P(StopSignalsTest, TheNextFrameLogsTheSignalAndQuits) {
  engine::Engine engine;
  engine.Frame();
  ASSERT_FALSE(engine::Application::quitRequested());
  std::raise(GetParam());
  EXPECT_EQ(engine::StopSignals::Received(), GetParam());
  EXPECT_FALSE(engine::Application::quitRequested());
  engine.Frame();
  EXPECT_TRUE(engine::Application::quitRequested());
  // A frame after the signal has been dealt with: if it logged again, the count of exactly 1 below
  // would fail.
  engine.Frame();
  const std::string line =
      std::string("Received ") + engine::StopSignals::Name(GetParam()) + ": quitting; saved progress is up to date";
  EXPECT_EQ(log->CountExactly(line), 1);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, StopSignalsTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(engine::StopSignals::Name(info.param)); });

}  // namespace
