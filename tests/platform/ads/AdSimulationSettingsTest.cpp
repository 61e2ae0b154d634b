/*
 * Checks how the ad simulation takes its latency, jitter, fill rate and seed from the settings,
 * and what it does with unusable numbers. Settings text is loaded first and the simulation is
 * reset afterwards, so that it starts from the new values. Answers are then counted in frames, 60
 * to the second, or read as a pattern of filled and unfilled requests.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

using namespace engine::ads;
using adsdk_test::AdsFixture;
using adsdk_test::ThreadJournal;

namespace {

class AdSimulationSettingsTest : public AdsFixture {
 protected:
  void Apply(std::string_view toml) {
    // A failed assertion here leaves only this helper; the calling test still runs on.
    ASSERT_EQ(engine::Settings::Instance().LoadText(toml, "settings.toml"), engine::SettingsLoad::Applied);
    // The reset also discards forced fills, so a test that wants them must set them after this
    // call.
    AdSimulation::ResetStatics();
  }
  // Fill pattern of `count` requests for one unit: 'F' filled, '-' not.
  std::string FillPattern(int count) {
    InterstitialAd ad("interstitial");
    ThreadJournal journal;
    ad.onAdLoaded += [&] { journal.Add("F"); };
    ad.onAdFailedToLoad += [&](const AdError&) { journal.Add("-"); };
    for (int i = 0; i < count; ++i) ad.LoadAd(AdRequest::Default());
    // Four seconds, well past the default half second, so the answers are in before the journal is
    // read.
    Frames(240);
    return journal.Take();
  }
};

TEST_F(AdSimulationSettingsTest, DefaultsFillEveryRequestHalfASecondLater) {
  EXPECT_DOUBLE_EQ(simulation().latency(), 0.5);
  EXPECT_EQ(FillPattern(5), "F F F F F");
}

TEST_F(AdSimulationSettingsTest, TheSettingsFileSetsLatencyAndFillRate) {
  Apply("[ads]\nlatency_seconds = 1.5\nfill_rate = 0.0\n");
  EXPECT_DOUBLE_EQ(simulation().latency(), 1.5);
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  ad.onAdFailedToLoad += [&](const AdError&) { journal.Add("-"); };
  ad.LoadAd(AdRequest::Default());
  // The failure is timed because a rate of 0 fills nothing; it waits for the latency as a fill
  // does: 1.5 s at 60 frames is 90.
  EXPECT_EQ(FramesUntilReport(journal), 90);
}

TEST_F(AdSimulationSettingsTest, ARealisticFillRateIsRepeatableForASeed) {
  Apply("[ads]\nfill_rate = 0.5\nseed = 7\n");
  const std::string first = FillPattern(40);
  // Restarts the random sequence from the seed but leaves the loaded settings in place, so the
  // second run should repeat the first.
  AdSimulation::ResetStatics();
  EXPECT_EQ(FillPattern(40), first);
  // A pattern of all fills or all failures would repeat as well, so both outcomes must occur among
  // the 40.
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(AdSimulationSettingsTest, JitterSpreadsAnswersWithinItsRange) {
  Apply("[ads]\nlatency_seconds = 0.5\nlatency_jitter_seconds = 1.0\n");
  // Holds the ads until their answers have come; each has a single request.
  std::vector<std::unique_ptr<InterstitialAd>> ads;
  std::vector<int> answered;
  for (int i = 0; i < 20; ++i) {
    ads.push_back(std::make_unique<InterstitialAd>("interstitial"));
    ads.back()->onAdLoaded += [&] { answered.push_back(static_cast<int>(engine.time().frameCount)); };
    ads.back()->LoadAd(AdRequest::Default());
  }
  Frames(120);
  ASSERT_EQ(answered.size(), 20u);
  // Latency alone gives 30 frames, and latency plus the full jitter of 1 s gives 90.
  EXPECT_GE(*std::min_element(answered.begin(), answered.end()), 30);
  EXPECT_LE(*std::max_element(answered.begin(), answered.end()), 90);
  // Answers are noted as they arrive, so the first and last entries are the earliest and latest;
  // equal ones would mean no jitter at all.
  EXPECT_NE(answered.front(), answered.back());
}

// Each absurd number is one line naming the key; the simulation keeps its
// default instead of waiting forever or never filling.
TEST_F(AdSimulationSettingsTest, AbsurdNumbersAreReportedAndTheDefaultsKept) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Logger::Instance().AddSink(sink);
  // Two values are not finite, two are finite but far too large, and one is negative. Apply still
  // expects the file to be applied: a bad value costs its own key, not the rest.
  Apply(
      "[ads]\nlatency_seconds = inf\nfill_rate = nan\nlatency_jitter_seconds = 1e308\n"
      "reward_countdown_seconds = 1e9\npaid_value = -3\n");
  engine::Logger::Instance().RemoveSink(sink);

  EXPECT_EQ(sink->CountContaining("settings.toml:"), 5);
  for (const char* key : {"ads.latency_seconds", "ads.fill_rate", "ads.latency_jitter_seconds",
                          "ads.reward_countdown_seconds", "ads.paid_value"}) {
    EXPECT_EQ(sink->CountContaining("\"" + std::string(key) + "\""), 1) << key;
  }
  EXPECT_DOUBLE_EQ(simulation().latency(), 0.5);
  EXPECT_EQ(FillPattern(3), "F F F");
}

TEST_F(AdSimulationSettingsTest, ForcedFillsWinOverTheRate) {
  Apply("[ads]\nfill_rate = 0.0\n");
  // Set after Apply, whose reset would otherwise remove it.
  simulation().SetFill(AdNetwork::Primary, "interstitial", true);
  EXPECT_EQ(FillPattern(3), "F F F");
}

}  // namespace
