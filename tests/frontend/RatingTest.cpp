/*
 * Checks the rating prompt, the reward for rating and the feed that controls whether rating is
 * offered. The three components don't call each other here; what they decide or earn is read back
 * from preferences, opened addresses and the log. Preferences are class-wide, so both fixtures
 * replace them before and after each test. The second fixture does the same for settings and
 * simulated web responses, because a leftover address or reply would change the next result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frontend/Rating.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/web/WebService.h"

namespace {

struct PopupCase {
  const char* name;
  // An absent key is kept apart from an empty text, because only a missing one leaves the
  // preference unwritten.
  std::optional<std::string> stored;  // nullopt: the key is absent
  bool shown;
};

class CheckRatingShows : public ::testing::TestWithParam<PopupCase> {
 protected:
  CheckRatingShows() { engine::PlayerPrefs::Use(nullptr); }
  ~CheckRatingShows() override { engine::PlayerPrefs::Use(nullptr); }
  engine::Engine eng;
};

// The comparison is exact: case and surrounding blanks count, so "yes" and "YES " keep the panel
// hidden. The panel starts inactive, which means an active one was switched on by the check.
TEST_P(CheckRatingShows, OnlyForExactlyYes) {
  if (GetParam().stored) engine::PlayerPrefs::SetString("CanshowCustomPopup", *GetParam().stored);
  auto capture = std::make_shared<engine::CaptureSink>();
  engine::Logger::Instance().AddSink(capture);
  engine::GameObject* panel = engine::GameObject::Create("IncentiveRating");
  panel->SetActive(false);
  engine::GameObject::Create("RatingCheck")->AddComponent<CheckRating>()->incentiveRating = panel;
  eng.Frame();
  engine::Logger::Instance().RemoveSink(capture);
  EXPECT_EQ(panel->activeSelf(), GetParam().shown);
  // The value read is logged once whatever the outcome; an absent key is logged as empty text.
  EXPECT_EQ(capture->CountExactly("Value : " + GetParam().stored.value_or("")), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, CheckRatingShows,
                         ::testing::Values(PopupCase{"Yes", "YES", true}, PopupCase{"LowerCase", "yes", false},
                                           PopupCase{"TrailingBlank", "YES ", false},
                                           PopupCase{"LeadingBlank", " YES", false},
                                           PopupCase{"Absent", std::nullopt, false}, PopupCase{"No", "NO", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class IncentiveRateTest : public ::testing::Test {
 protected:
  IncentiveRateTest() {
    engine::PlayerPrefs::Use(nullptr);
    frontend::DeclareRatingSettings();
    engine::Settings::Instance().ResetToDefaults();
    engine::WebService::ResetStatics();
  }
  ~IncentiveRateTest() override {
    engine::PlayerPrefs::Use(nullptr);
    engine::Settings::Instance().ResetToDefaults();
    engine::WebService::ResetStatics();
  }
  IncentiveRate* Button() { return engine::GameObject::Create("Rate")->AddComponent<IncentiveRate>(); }
  engine::Engine eng;
};

// Each press adds 1000 to coincollected, so two visits give 2000. Total_Coins stays at 75 because
// the reward is kept under its own key. The button hides itself after a press, hence a new one for
// each visit.
TEST_F(IncentiveRateTest, TwoPressesOverTwoVisitsPay2000AndLeaveTheCoinsAlone) {
  engine::PlayerPrefs::SetInt("Total_Coins", 75);
  for (int visit = 0; visit < 2; ++visit) {
    IncentiveRate* rate = Button();
    rate->Clicked();
    EXPECT_FALSE(rate->gameObject()->activeSelf());
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coincollected"), 2000);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AlreadyRated"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Total_Coins"), 75);
}

// Without a configured store page the address is built from the application identifier; a
// configured one replaces it.
TEST_F(IncentiveRateTest, OpensTheSetStorePageOrTheGamesOwn) {
  Button()->Clicked();
  EXPECT_EQ(eng.app().lastOpenedUrl, "market://details?id=" + eng.app().identifier);
  engine::Settings::Instance().Set(IncentiveRate::kStorePageSetting, std::string("https://store.test/crust"));
  Button()->Clicked();
  EXPECT_EQ(eng.app().lastOpenedUrl, "https://store.test/crust");
}

TEST_F(IncentiveRateTest, TheRatingFeedStoresCanRateOnlyWhenItHasTheKey) {
  const std::string url = "http://rating.test/feed";
  engine::Settings::Instance().Set(Rating::kFeedUrlSetting, url);
  engine::PlayerPrefs::SetString("CanRate", "before");
  engine::WebService::SetSimulatedResponse(url, 200, "<key>Other</key><string>x</string></dict>");
  engine::GameObject::Create("Rating")->AddComponent<Rating>();
  // The request is answered over several frames, so the result is read only after 12 of them.
  for (int i = 0; i < 12; ++i) eng.Frame();
  EXPECT_EQ(engine::WebService::requests(url), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("CanRate"), "before");
  // A new component is needed for a second request. The value beside the key is stored as text, so
  // the integer 1 becomes "1".
  engine::WebService::SetSimulatedResponse(url, 200, "<key>CanRate</key><integer>1</integer></dict>");
  engine::GameObject::Create("Rating")->AddComponent<Rating>();
  for (int i = 0; i < 12; ++i) eng.Frame();
  EXPECT_EQ(engine::PlayerPrefs::GetString("CanRate"), "1");
}

}  // namespace
