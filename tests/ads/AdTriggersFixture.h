// The ads manager booted with the ad front next to it, as the start-up
// objects make them, and every log line in the order it was written.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/ADsShower.h"
#include "ads/AdsManagerFixture.h"
#include "frontend/RewardController.h"

namespace ads_test {

class OrderedLines : public engine::LogSink {
 public:
  void Write(const engine::LogRecord& record) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(record.text);
  }
  // Where the first line containing `text` was written, or -1.
  int IndexOf(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < lines_.size(); ++i)
      if (lines_[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  int Containing(const std::string& text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_) n += line.find(text) != std::string::npos;
    return n;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

class AdTriggersTest : public AdsManagerTest {
 public:
  AdTriggersTest() {
    engine::Logger::Instance().AddSink(ordered);
    // As the start-up wires it: a reward goes to the rewarded-video buttons.
    ADsShower::rewardArrived.AddListener([] { RewardController::getRewardNow(); });
  }
  ~AdTriggersTest() override {
    engine::Logger::Instance().RemoveSink(ordered);
    scenes::ResetClassWideState();
  }

  // The manager settled with its banners and rewarded slots loaded, and the front.
  void BootFront() {
    Boot();
    Seconds(Sim().latency() + 0.1);
    shower = ADsShower::CreatePersistent(manager);
  }
  void PreloadInterstitial() {
    manager->LoadInterstitialAd();
    Seconds(Sim().latency() + 0.1);
    ASSERT_TRUE(manager->IsInterstitialAdReady());
  }
  static int InterstitialShows() { return Shows(AdNetwork::Primary, "interstitial"); }
  static int InterstitialLoads() { return Loads(AdNetwork::Primary, "interstitial"); }

  std::shared_ptr<OrderedLines> ordered = std::make_shared<OrderedLines>();
  ADsShower* shower = nullptr;
};

}  // namespace ads_test
