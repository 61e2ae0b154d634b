/*
 * Checks the analytics start-up and the events that go through it. Creating the bridge starts a
 * dependency check that takes some frames; when it succeeds, the bridge applies its fixed settings
 * and sets a static flag, and from then on events reach the simulated SDK. Events logged earlier,
 * or after a failed check, are dropped. The tests therefore create the bridge, run frames past the
 * check, log, and then compare the SDK's captured events with the lines caught by a log sink.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "analytics/firebasecall.h"
#include "platform/analytics/AnalyticsFiles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace {

using engine::AnalyticsSdk;
using engine::DependencyStatus;

class FirebaseCallTest : public ::testing::Test {
 protected:
  // The SDK, the bridge's flag and the ads log switch are static and would carry over from the
  // test before. The sink goes in last, after the resets.
  FirebaseCallTest() {
    engine::ResetAnalyticsServices();
    firebasecall::ResetStatics();
    AdmobAdsManager::Logs = false;  // as before the ads manager exists: debug lines are written
    engine::Logger::Instance().AddSink(capture);
  }
  // The logger is a singleton that outlives the test, so the sink is taken out again before the
  // fixture goes.
  ~FirebaseCallTest() override {
    engine::Logger::Instance().RemoveSink(capture);
    engine::ResetAnalyticsServices();
    firebasecall::ResetStatics();
    AdmobAdsManager::Logs = false;
  }

  firebasecall* CreateBridge() { return engine::GameObject::Create("firebasecall")->AddComponent<firebasecall>(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Frame();
  }

  engine::Engine eng;  // 1/60 s frames; the check takes 0.1 s by default
  // Shared, because the same pointer is handed to the logger to add the sink and to remove it,
  // while the tests read the lines through it.
  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
};

TEST_F(FirebaseCallTest, EventsBeforeTheCheckCompletesAreLostForGood) {
  auto* bridge = CreateBridge();
  firebasecall::LogGAEvent("too_early");
  // 3 frames are 0.05 s, half of the check's 0.1 s. The status reads UnavailableOther until the
  // result is in, so at this point it does not mean a failure.
  Frames(3);
  firebasecall::LogGAEvent("still_early");
  EXPECT_FALSE(firebasecall::firebaseInitialized);
  EXPECT_EQ(bridge->dependencyStatus, DependencyStatus::UnavailableOther);
  // 13 frames in all make 0.217 s, well past the check. Only the event logged after this may turn
  // up, which shows that the two early ones were not held back for sending later.
  Frames(10);
  ASSERT_TRUE(firebasecall::firebaseInitialized);
  EXPECT_EQ(bridge->dependencyStatus, DependencyStatus::Available);
  firebasecall::LogGAEvent("on_time");
  Frames(10);
  const auto events = AnalyticsSdk::CapturedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "on_time");
  EXPECT_TRUE(events[0].parameters.empty());
  EXPECT_EQ(events[0].userId, "zezu_user_510");
}

TEST_F(FirebaseCallTest, InitialisationAppliesTheFixedSettingsWithItsLines) {
  // Switched off first, so that finding it on afterwards proves that the start-up did it.
  AnalyticsSdk::SetAnalyticsCollectionEnabled(false);
  CreateBridge();
  Frames(10);
  EXPECT_TRUE(AnalyticsSdk::collectionEnabled());
  EXPECT_EQ(AnalyticsSdk::UserPropertyValue(engine::UserProperty::SignUpMethod), "Google");
  EXPECT_EQ(AnalyticsSdk::userId(), "zezu_user_510");
  EXPECT_EQ(AnalyticsSdk::sessionTimeout(), std::chrono::minutes(30));
  const auto lines = capture->Lines();
  const auto enabling = std::find(lines.begin(), lines.end(), "Enabling data collection.");
  const auto properties = std::find(lines.begin(), lines.end(), "Set user properties.");
  // Both lines must be found before their order is compared: a missing second line would be end(),
  // which lies behind the first and would pass as the right order.
  ASSERT_NE(enabling, lines.end());
  ASSERT_NE(properties, lines.end());
  EXPECT_LT(enabling, properties);
}

TEST_F(FirebaseCallTest, TheStartUpLinesIgnoreTheAdsDebugLogSwitch) {
  // True silences the debug lines, yet both start-up lines must still appear, once each.
  AdmobAdsManager::Logs = true;
  CreateBridge();
  Frames(10);
  EXPECT_TRUE(firebasecall::firebaseInitialized);
  EXPECT_EQ(capture->CountExactly("Enabling data collection."), 1);
  EXPECT_EQ(capture->CountExactly("Set user properties."), 1);
}

TEST_F(FirebaseCallTest, AFailedCheckWritesOneErrorLineAndNothingIsEverSent) {
  AnalyticsSdk::SetCheckResult(DependencyStatus::UnavailableMissing);
  AdmobAdsManager::Logs = true;  // the error line is written regardless
  auto* bridge = CreateBridge();
  // 0.5 s is five times the length of a check, enough for a second request to show in the count
  // below if there were one.
  Frames(30);
  EXPECT_EQ(bridge->dependencyStatus, DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(firebasecall::firebaseInitialized);
  EXPECT_EQ(capture->CountExactly("Could not resolve all analytics dependencies: UnavailableMissing"), 1);
  EXPECT_EQ(capture->CountExactly("Enabling data collection."), 0);
  firebasecall::LogGAEvent("never");
  firebasecall::LogSender(AdmobEvents::Initialized);
  EXPECT_TRUE(AnalyticsSdk::CapturedEvents().empty());
  EXPECT_EQ(AnalyticsSdk::checksRequested(), 1);  // no retry
}

TEST_F(FirebaseCallTest, TheBridgeOutlivesSceneLoads) {
  auto* bridge = CreateBridge();
  eng.scenes().Register("Other", [] {});
  // The scene is loaded while the check is still pending, so the test covers both the object and
  // its unfinished start-up: the flag must still be set afterwards.
  eng.scenes().LoadScene("Other");
  Frames(10);
  EXPECT_FALSE(bridge->IsDestroyed());
  EXPECT_TRUE(firebasecall::firebaseInitialized);
}

TEST_F(FirebaseCallTest, LogSenderSendsTheCatalogueNameAndNothingForMembersWithoutOne) {
  CreateBridge();
  Frames(10);
  // Pairs a member with the exact event name expected. The last two rows cast plain numbers to the
  // enum, and these too must send nothing.
  struct Case {
    AdmobEvents member;
    const char* sent;  // nullptr: nothing
  };
  const Case cases[] = {
      {AdmobEvents::Initialized, "AdmobInitialized"},
      {AdmobEvents::SmallBannner_Loaded_MediumEcpm, "Admob_AB_Loaded_M_Ecpm"},
      {AdmobEvents::Interstilial_NoInventory_Medium_Ecpm, "Admob_iAd_NoInventery_M_Ecpm"},
      {AdmobEvents::RewardedAdReward_H_ECPM, nullptr},
      {AdmobEvents::RewardedInterstitialAdReward_L_ECPM, nullptr},
      {static_cast<AdmobEvents>(95), nullptr},
      {static_cast<AdmobEvents>(-1), nullptr},
  };
  for (const auto& c : cases) {
    // Empties the captured events, so that each case counts only its own. The bridge's flag is not
    // touched by this reset, so events still go out without another check.
    engine::ResetAnalyticsServices();
    firebasecall::LogSender(c.member);
    const auto events = AnalyticsSdk::CapturedEvents();
    if (!c.sent) {
      EXPECT_TRUE(events.empty()) << static_cast<int>(c.member);
      // With no event captured there is no events[0] to compare.
      continue;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, c.sent);
  }
  EXPECT_EQ(capture->CountContaining("GR >> "), 0);  // the analytics sink writes no debug line
}

TEST_F(FirebaseCallTest, LevelEventsReachAnalyticsWhileTheFailLineSaysLevelNumber) {
  CreateBridge();
  Frames(10);
  // Only the fail line differs from its event, with "Number_" before the level. Started and
  // completed use the same text for both, so a fail event cannot be found in the log by its event
  // name.
  Admob_LogHelper::MissionOrLevelFailEventLog("MissionMode", 3);
  Admob_LogHelper::MissionOrLevelStartedEventLog("MissionMode", 12);
  Admob_LogHelper::MissionOrLevelCompletedEventLog("CareerMode", 1000);
  EXPECT_EQ(AnalyticsSdk::CountEvents("LevelFail_MissionMode_Level_3"), 1);
  EXPECT_EQ(capture->CountExactly("GR >> LevelFail_MissionMode_Level_Number_3"), 1);
  EXPECT_EQ(AnalyticsSdk::CountEvents("LevelStarted_MissionMode_Level_12"), 1);
  EXPECT_EQ(capture->CountExactly("GR >> LevelStarted_MissionMode_Level_12"), 1);
  EXPECT_EQ(AnalyticsSdk::CountEvents("LevelComplete_CareerMode_Level_1000"), 1);  // no digit grouping
  EXPECT_EQ(capture->CountExactly("GR >> LevelComplete_CareerMode_Level_1000"), 1);
}

TEST_F(FirebaseCallTest, LevelEventsBeforeInitialisationLeaveOnlyTheirLine) {
  CreateBridge();
  // Logged before any frame has run. The helper writes its line at once, but the event is lost,
  // even though the check completes within the 10 frames that follow.
  Admob_LogHelper::MissionOrLevelFailEventLog("MissionMode", 3);
  Frames(10);
  EXPECT_EQ(capture->CountExactly("GR >> LevelFail_MissionMode_Level_Number_3"), 1);
  EXPECT_EQ(AnalyticsSdk::CountEvents("LevelFail_MissionMode_Level_3"), 0);
}

}  // namespace
