// The event catalogue: every value's name as the revenue dashboards know it,
// the unnamed reward members, values outside the catalogue, and the debug
// lines the sink writes depending on the ads manager's log switch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "ads/Logging.h"
#include "analytics/AdmobEvents.h"
#include "platform/engine/Log.h"

namespace {

// Lines of the diagnostic channel only.
class DiagnosticSink : public engine::LogSink {
 public:
  // Sorts lines by channel so a test can also prove that nothing went to the other one. The text
  // is copied into strings that outlive the record.
  void Write(const engine::LogRecord& record) override {
    if (record.channel == engine::LogChannel::Diagnostic)
      lines.emplace_back(record.text);
    else
      engineLines.emplace_back(record.text);
  }
  std::vector<std::string> lines;
  std::vector<std::string> engineLines;
};

class AdmobEventsTest : public ::testing::Test {
 protected:
  AdmobEventsTest() {
    AdmobAdsManager::Logs = false;
    engine::Logger::Instance().AddSink(sink);
  }
  // The logger and the switch are shared by the whole process. Without this clean-up the sink
  // would stay registered, and a test that turned the switch on could silence later ones.
  ~AdmobEventsTest() override {
    engine::Logger::Instance().RemoveSink(sink);
    AdmobAdsManager::Logs = false;
  }
  std::shared_ptr<DiagnosticSink> sink = std::make_shared<DiagnosticSink>();
};

// Accepts any integer, including values outside the enum, and turns a missing name into a visible
// marker so that results compare as plain strings.
std::string NameOf(int value) {
  const auto name = AdmobEventName(static_cast<AdmobEvents>(value));
  return name ? std::string(*name) : std::string("<none>");
}

TEST(AdmobEventNames, SampledValuesHaveTheirCatalogueNames) {
  struct Case {
    int value;
    AdmobEvents member;
    const char* name;
  };
  // Each row ties a number, a member and a name together, so inserting a member in the middle of
  // the enum shows up as a wrong number. The uneven spellings are part of the expected names and
  // must not be tidied: value 14 has "NoInventery", value 51 "NoInventory".
  const Case cases[] = {
      {0, AdmobEvents::Initializing, "AdmobInitializing"},
      {1, AdmobEvents::Initialized, "AdmobInitialized"},
      {2, AdmobEvents::LoadInterstitial_High_Ecpm, "Admob_iAd_LoadRequest_H_Ecpm"},
      {4, AdmobEvents::LoadIntersitiatial_Low_Ecpm, "Admob_iAd_LoadRequest_L_Ecpm"},
      {14, AdmobEvents::Interstitial_NoInventory_High_Ecpm, "Admob_iAd_NoInventery_H_Ecpm"},
      {15, AdmobEvents::Interstilial_NoInventory_Medium_Ecpm, "Admob_iAd_NoInventery_M_Ecpm"},
      {30, AdmobEvents::SmallBannner_Loaded_MediumEcpm, "Admob_AB_Loaded_M_Ecpm"},
      {36, AdmobEvents::SmallBanner_NoInventory_MediumEcpm, "Admob_AB_NoInventory_M_Ecpm"},
      {51, AdmobEvents::MediumBanner_NoInventory_MediumEcpm, "Admob_MB_NoInventory_M_Ecpm"},
      {65, AdmobEvents::RewardedVideo_NoInventory_High_Ecpm, "Admob_rAd_NoInventery_H_Ecpm"},
      {73, AdmobEvents::RewardedVideo_Loaded_Low_Ecpm, "Admob_rAd_Loaded_L_Ecpm"},
      {77, AdmobEvents::LoadRewardedInterstitialAd_H_ECPM, "Admob_riAd_LoadRequest_H_Ecpm"},
      {85, AdmobEvents::RewardedInterstitialNoInventory_L_ECPM, "Admob_riAd_NoInventery_L_Ecpm"},
      {86, AdmobEvents::RewardedInterstitialAdDisplayed_H_ECPM, "Admob_riAd_Displayed_H_Ecpm"},
      {89, AdmobEvents::RewardedInterstitialAdDisplayed_M_ECPM, "Admob_riAd_Displayed_M_Ecpm"},
      {93, AdmobEvents::RewardedInterstitialAdClosed_L_ECPM, "Admob_riAd_Closed_L_Ecpm"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.member), c.value) << c.name;
    EXPECT_EQ(NameOf(c.value), c.name) << c.value;
  }
}

TEST(AdmobEventNames, ExactlyTheSixRewardMembersAreUnnamed) {
  std::set<int> unnamed;
  for (int value = 0; value < kAdmobEventCount; ++value)
    if (!AdmobEventName(static_cast<AdmobEvents>(value))) unnamed.insert(value);
  // The video's three reward members sit side by side, while those of the rewarded interstitial
  // close each tier's group of three, hence the steps from 88 to 91 to 94.
  EXPECT_EQ(unnamed, (std::set<int>{74, 75, 76, 88, 91, 94}));
}

TEST(AdmobEventNames, OutOfRangeValuesHaveNoName) {
  // Covers one below the first value, the first value past the end (95) and both ends of the int
  // range, so a lookup has to check both bounds before it indexes.
  for (int value : {-1, 95, 96, 1000, INT32_MIN, INT32_MAX}) EXPECT_EQ(NameOf(value), "<none>") << value;
}

// Every name follows kind_step_tier, with the step word spelt as the
// catalogue spells it per kind; the names are all distinct.
TEST(AdmobEventNames, NamedValuesAreDistinctAndSpelledPerKind) {
  std::set<std::string> seen;
  for (int value = 0; value < kAdmobEventCount; ++value) {
    const auto name = AdmobEventName(static_cast<AdmobEvents>(value));
    if (!name) continue;
    // The insert reports false for a name already in the set, so a duplicate is caught at the
    // value that repeats it.
    EXPECT_TRUE(seen.insert(std::string(*name)).second) << *name;
    const bool banner = name->find("_AB_") != std::string_view::npos || name->find("_MB_") != std::string_view::npos;
    // The search uses the stem that both spellings share, then demands the one that belongs to the
    // kind: "NoInventory" for banners, "NoInventery" for the rest.
    if (name->find("NoInvent") != std::string_view::npos) {
      EXPECT_NE(name->find(banner ? "NoInventory" : "NoInventery"), std::string_view::npos) << *name;
    }
  }
  // 95 values less the 6 unnamed reward members leaves 89.
  EXPECT_EQ(seen.size(), 89u);
}

// The table is indexed by value, so its order must follow the enum exactly. It lists the reward
// members too: entry 94 has a member name although that event has no catalogue name.
TEST(AdmobEventNames, MemberTableListsEveryValueInOrder) {
  const auto& members = AdmobEventMembers();
  for (int value = 0; value < kAdmobEventCount; ++value)
    EXPECT_EQ(static_cast<int>(members[static_cast<size_t>(value)].value), value);
  EXPECT_EQ(members[30].member, "SmallBannner_Loaded_MediumEcpm");
  EXPECT_EQ(members[94].member, "RewardedInterstitialAdReward_L_ECPM");
}

TEST_F(AdmobEventsTest, LogSenderWritesOneDebugLineWhileLogsIsOff) {
  Admob_LogHelper::LogSender(AdmobEvents::Initialized);
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"GR >> AdmobInitialized"}));
  // The other channel must stay empty, so the line is neither duplicated nor sent to the wrong
  // place.
  EXPECT_TRUE(sink->engineLines.empty());
}

TEST_F(AdmobEventsTest, LogsSwitchSilencesEveryDiagnosticLine) {
  // True silences all three ways of writing a line. After the switch is turned off again only the
  // new line appears, so silenced lines are dropped and not kept for later.
  AdmobAdsManager::Logs = true;
  Admob_LogHelper::LogSender(AdmobEvents::Initialized);
  Admob_LogHelper::LogGAEvent("Load_Unity_Int");
  Logging::Log("plain");
  EXPECT_TRUE(sink->lines.empty());
  AdmobAdsManager::Logs = false;
  Logging::Log("plain");
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"plain"}));
}

TEST_F(AdmobEventsTest, UnnamedAndOutOfRangeEventsLeaveNoTrace) {
  // The fixture leaves lines enabled, so the silence comes from the missing names. The first two
  // are real members without a name, and the other two lie just outside the range on either side.
  Admob_LogHelper::LogSender(AdmobEvents::RewardedAdReward_M_ECPM);
  Admob_LogHelper::LogSender(AdmobEvents::RewardedInterstitialAdReward_L_ECPM);
  Admob_LogHelper::LogSender(static_cast<AdmobEvents>(95));
  Admob_LogHelper::LogSender(static_cast<AdmobEvents>(-1));
  EXPECT_TRUE(sink->lines.empty());
  EXPECT_TRUE(sink->engineLines.empty());
}

TEST_F(AdmobEventsTest, LogGAEventPrefixesTheText) {
  Admob_LogHelper::LogGAEvent("Unity_Ads_initialization_complete");
  // The caller's text is kept as it is; only the prefix is added.
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"GR >> Unity_Ads_initialization_complete"}));
}

}  // namespace
