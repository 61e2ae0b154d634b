// An engine with the ads manager booted as the start-up objects make it, the
// simulated networks at hand, and helpers to let real time pass, read the
// debug lines and the "ad_impression" events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobAdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdSimulation.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/ClassWideState.h"

namespace ads_test {

using engine::ads::AdNetwork;
using engine::ads::PlayerAction;

inline engine::ads::AdSimulation& Sim() { return engine::ads::AdSimulation::Instance(); }

// Every line written, with its channel.
class LineSink : public engine::LogSink {
 public:
  void Write(const engine::LogRecord& record) override {
    std::lock_guard lock(mutex_);
    (record.channel == engine::LogChannel::Diagnostic ? debug_ : engine_).emplace_back(record.text);
  }
  int Debug(const std::string& line) const { return Count(debug_, line); }
  int Engine(const std::string& line) const { return Count(engine_, line); }
  int EngineContaining(const std::string& text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : engine_) n += l.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> DebugLines() const {
    std::lock_guard lock(mutex_);
    return debug_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    debug_.clear();
    engine_.clear();
  }

 private:
  int Count(const std::vector<std::string>& lines, const std::string& line) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
  mutable std::mutex mutex_;
  std::vector<std::string> debug_, engine_;
};

class AdsManagerTest : public ::testing::Test {
 public:
  AdsManagerTest() {
    engine::Settings::Instance().ResetToDefaults();
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(&store);
    engine::Logger::Instance().AddSink(lines);
    AdmobAdsManager::DeclareSettings();
    // Debug lines on, so the catalogue events can be seen.
    engine::Settings::Instance().Set("ads.disable_debug_logs", false);
    Sim().SetLatency(0);
  }
  ~AdsManagerTest() override {
    engine::ads::AdSimulation::ResetStatics();
    AdmobAdsManager::ResetStatics();
    engine::Logger::Instance().RemoveSink(lines);
    engine::PlayerPrefs::Use(nullptr);
    engine::Settings::Instance().ResetToDefaults();
  }

  // Creates the manager; Start and the start-up requests come with the first
  // frame, their answers with the next ones.
  AdmobAdsManager* Boot(int settleFrames = 3) {
    manager = AdmobAdsManager::CreatePersistent();
    Frames(settleFrames);
    return manager;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Frame();
  }
  // Runs frames until `seconds` of unscaled time have passed.
  void Seconds(double seconds) {
    const double end = eng.time().unscaledTime + seconds - 1e-9;
    while (eng.time().unscaledTime < end) eng.Frame();
  }
  void Net(engine::NetworkReachability reachability) { eng.app().reachability = reachability; }
  void RemoveAds() { store.SetInt("RemoveAds", 1); }
  static int Loads(AdNetwork network, const std::string& unit) { return Sim().Loads(network, unit); }
  static int Shows(AdNetwork network, const std::string& unit) { return Sim().Shows(network, unit); }
  void Act(PlayerAction action) { ASSERT_EQ(Sim().PlayerActs(action), ""); }

  engine::Engine eng;  // 1/60 s frames
  engine::MemoryPrefStore store;
  std::shared_ptr<LineSink> lines = std::make_shared<LineSink>();
  AdmobAdsManager* manager = nullptr;
};

}  // namespace ads_test
