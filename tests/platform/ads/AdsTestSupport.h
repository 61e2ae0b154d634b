// Shared by the ad SDK tests: a fresh engine and simulation per test, and a
// journal that the SDK's worker thread may write to.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/MainThreadExecutor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"

namespace adsdk_test {

// What a report saw: its label and whether it ran on the main thread.
class ThreadJournal {
 public:
  void Add(const std::string& label) {
    std::lock_guard lock(mutex_);
    labels_.push_back(label);
    threads_.push_back(std::this_thread::get_id());
  }
  // Labels joined by spaces, then forgotten.
  std::string Take() {
    std::lock_guard lock(mutex_);
    std::string joined;
    for (const auto& label : labels_) joined += (joined.empty() ? "" : " ") + label;
    labels_.clear();
    threads_.clear();
    return joined;
  }
  std::vector<std::thread::id> Threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> labels_;
  std::vector<std::thread::id> threads_;
};

class AdsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ads::AdSimulation::DeclareSettings();
    engine::Settings::Instance().ResetToDefaults();
    engine::ads::AdSimulation::ResetStatics();
  }
  void TearDown() override {
    engine::Settings::Instance().ResetToDefaults();
    engine::ads::AdSimulation::ResetStatics();
  }

  engine::ads::AdSimulation& simulation() { return engine::ads::AdSimulation::Instance(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
  }
  // Frames run until the journal holds something (at most `limit`).
  int FramesUntilReport(ThreadJournal& journal, int limit = 200) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Frame();
      if (!journal.Threads().empty()) return frame;
    }
    return -1;
  }

  engine::Engine engine;
  const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace adsdk_test
