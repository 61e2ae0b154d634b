// The level-progress helpers: a debug line, then an analytics event through
// the analytics bridge (which drops it until it is initialised).
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "analytics/firebasecall.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/engine/Log.h"

namespace {

// These tests check that a level-progress call has two separate results, a debug line and an
// analytics event, and that each can be switched off without the other. The line depends on the
// manager's log switch and the event on whether the bridge is initialised. Both switches and the
// recorded events are static, so the fixture resets the analytics state before and after each test
// and captures log lines through its own sink.
class LevelProgressLogTest : public ::testing::Test {
 public:
  LevelProgressLogTest() {
    engine::AnalyticsSdk::ResetStatics();
    firebasecall::ResetStatics();
    // False means lines are written; the switch silences them when true.
    AdmobAdsManager::Logs = false;
    engine::Logger::Instance().AddSink(capture);
  }
  // The logger outlives the fixture, so the sink is taken out before the fixture goes away.
  ~LevelProgressLogTest() override {
    engine::Logger::Instance().RemoveSink(capture);
    firebasecall::ResetStatics();
    engine::AnalyticsSdk::ResetStatics();
  }
  // Initialised before the constructor body runs, so it is ready when the body registers it.
  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
};

TEST_F(LevelProgressLogTest, EachStepWritesItsLineAndSendsItsEvent) {
  // Setting the flag by hand opens the bridge without a real start-up; the next test shows that
  // events are dropped without it.
  firebasecall::firebaseInitialized = true;
  struct Case {
    void (*log)(const std::string&, int);
    const char* event;
    const char* line;
  };
  const Case cases[] = {
      {&Admob_LogHelper::MissionOrLevelStartedEventLog, "LevelStarted_MissionMode_Level_3",
       "GR >> LevelStarted_MissionMode_Level_3"},
      // The fail line says "_Level_Number_" where its event says "_Level_".
      {&Admob_LogHelper::MissionOrLevelFailEventLog, "LevelFail_MissionMode_Level_3",
       "GR >> LevelFail_MissionMode_Level_Number_3"},
      {&Admob_LogHelper::MissionOrLevelCompletedEventLog, "LevelComplete_MissionMode_Level_3",
       "GR >> LevelComplete_MissionMode_Level_3"},
  };
  for (const auto& c : cases) {
    c.log("MissionMode", 3);
    EXPECT_EQ(engine::AnalyticsSdk::CountEvents(c.event), 1) << c.event;
    EXPECT_EQ(capture->CountExactly(c.line), 1) << c.line;
  }
  // The mode passes through as given, and the number is written without padding or separators.
  Admob_LogHelper::MissionOrLevelCompletedEventLog("CareerMode", 1200);
  EXPECT_EQ(engine::AnalyticsSdk::CountEvents("LevelComplete_CareerMode_Level_1200"), 1);
}

TEST_F(LevelProgressLogTest, BeforeTheBridgeIsUpOnlyTheLineIsWritten) {
  Admob_LogHelper::MissionOrLevelStartedEventLog("FreeMode", 1);
  EXPECT_EQ(engine::AnalyticsSdk::CountEvents("LevelStarted_FreeMode_Level_1"), 0);
  EXPECT_EQ(capture->CountExactly("GR >> LevelStarted_FreeMode_Level_1"), 1);
}

TEST_F(LevelProgressLogTest, LogsSwitchSilencesTheLineButNotTheEvent) {
  firebasecall::firebaseInitialized = true;
  AdmobAdsManager::Logs = true;
  Admob_LogHelper::MissionOrLevelFailEventLog("DrivingMode", 2);
  // The shorter text would catch the fail line in any of its spellings.
  EXPECT_EQ(capture->CountContaining("LevelFail"), 0);
  EXPECT_EQ(engine::AnalyticsSdk::CountEvents("LevelFail_DrivingMode_Level_2"), 1);
  // The fixture's destructor doesn't restore this switch, so the test does.
  AdmobAdsManager::Logs = false;
}

// The catalogue events never reach analytics from the ads manager's sink.
TEST_F(LevelProgressLogTest, CatalogueSinkSendsNothingToAnalytics) {
  firebasecall::firebaseInitialized = true;
  Admob_LogHelper::LogSender(AdmobEvents::Initialized);
  // The bridge is up here, so an empty list means the sink sent nothing, not that an event was
  // dropped.
  EXPECT_EQ(engine::AnalyticsSdk::CapturedEvents().size(), 0u);
  EXPECT_EQ(capture->CountExactly("GR >> AdmobInitialized"), 1);
}

}  // namespace
