#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "state/GameConstants.h"

namespace {

class GameConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameConstants::Reset(); }
  void TearDown() override {
    engine::Settings::Instance().ResetToDefaults();
    GameConstants::Reset();
  }
};

struct TextTable {
  const char* name;
  const std::vector<std::string>& actual;
  std::vector<std::string> expected;
};

TEST_F(GameConstantsTest, TextTablesHoldTheGameTextsInOrder) {
  const TextTable tables[] = {
      {"maleNames",
       GameConstants::maleNames,
       {"Steve", "John", "Joseph", "Dave", "Emmanuel", "Stephen", "Josh", "Ajay"}},
      {"femaleNames",
       GameConstants::femaleNames,
       {"Michelle", "Celine", "Sarah", "Lourene", "Aprin", "Ravelle", "Alea"}},
      {"placesNames",
       GameConstants::placesNames,
       {"Street No# 6", "Bank Square Street 12", "Neo Street 7", "New Mall Street", "New Outer Park Street 4",
        "Uptown Alley"}},
      {"completeTour",
       GameConstants::completeTour,
       {"ThankYou! Mate. That was an awesome trip.", "Wow! You are an amazing Driver in Town.",
        "Awesome! Thankyou for the tour.", "That was a nice drive.", "Mate! That was a very good tour.",
        "Mate! Thanks for the Ride"}},
      {"drivingtestObjective",
       GameConstants::drivingtestObjective,
       {"Beginner TEST! Drive Carefully without Colliding anywhere.",
        "Advance TEST!Drive Carefully without Colliding anywhere.",
        "Pro TEST!Drive Carefully without Colliding anywhere."}},
      {"conversation",
       GameConstants::conversation,
       {"Calling to PizzaShop....", "Delivery Boy: Good Evening From Rorar Ududa, How i can Serve You.",
        "Cutomer: I Want A Big Large Pizza Please, With Chicken And Cheese.", "Delivery Boy: Its Ok AnyThink else?",
        "Cutomer: No i Want Just This Order Please.",
        "Delivery Boy: Ok Great So That Big Pizza With Chicken And Chees.",
        "Cutomer: Yes That's Right But What is Price of Pizza.",
        "Delivery Boy: That is 20$ Send Me Your Address Please.", "Cutomer: Ok I Will Send",
        "Pizza Restuarant: Ok Thank You For Your Order Good Bye.", "Cutomer: Good Bye."}},
      {"passengernames",
       GameConstants::passengernames,
       {"Steve , Joseph & Celine", "Dave , Ajay & Alea", "Aprin , Emmanuel & Josh"}},
      {"StartTask", GameConstants::StartTask, {"Go & Deliver Pizza To The Person Who Order"}},
      {"missionsObjective",
       GameConstants::missionsObjective,
       {"Hey! Pick and Drop a Customer waiting. Hurry Up!", "Today's Misson! Pick and Drop 2 Customers.",
        "Today's Misson! Pick and Drop 2 Customers.", "Give Pick and Drop to 3 Customers.",
        "Final Mission! Provide Pick n Drop to 4 Customers. Thankyou."}},
  };
  for (const auto& table : tables) {
    SCOPED_TRACE(table.name);
    EXPECT_EQ(table.actual, table.expected);
  }
}

TEST_F(GameConstantsTest, MissionTimesAndScalarsStartAtTheirInitialValues) {
  EXPECT_EQ(GameConstants::missionsTime, (std::vector<float>{100, 120, 140, 160, 220, 180, 210, 200, 190, 205, 195,
                                                             220, 180, 190, 210, 165, 180, 190, 210, 170, 220}));
  const struct {
    int mission;
    float seconds;
  } countdowns[] = {{1, 100}, {5, 220}, {20, 170}, {21, 220}};
  for (const auto& c : countdowns) {
    EXPECT_EQ(GameConstants::missionsTime.at(c.mission - 1), c.seconds) << "mission " << c.mission;
  }

  EXPECT_EQ(GameConstants::_PackageName, "");
  EXPECT_EQ(GameConstants::_GameName, "");
  EXPECT_EQ(GameConstants::_MoreApps, "");
  EXPECT_EQ(GameConstants::_PrivacyPolicy, "");
  EXPECT_EQ(GameConstants::_RateUs, "https://play.google.com/store/apps/details?id=");
  EXPECT_EQ(GameConstants::_TotalCoins, 0);
  EXPECT_FALSE(GameConstants::islovincall);
  EXPECT_EQ(GameConstants::currentSpawnPoint, 0);
  EXPECT_EQ(GameConstants::currentMode, 1);
  EXPECT_EQ(GameConstants::watchVideoAdCount, 1);
  EXPECT_FALSE(GameConstants::pickpassenger);
}

// Everything Reset must restore, so that a field it forgets shows up here.
struct Snapshot {
  std::string packageName, gameName, moreApps, privacyPolicy, rateUs;
  int totalCoins, currentSpawnPoint, currentMode, watchVideoAdCount;
  bool islovincall, pickpassenger;
  std::vector<std::string> maleNames, femaleNames, placesNames, completeTour, drivingtestObjective, conversation,
      passengernames, startTask, missionsObjective;
  std::vector<float> missionsTime;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  using G = GameConstants;
  return {G::_PackageName,         G::_GameName,         G::_MoreApps,      G::_PrivacyPolicy,    G::_RateUs,
          G::_TotalCoins,          G::currentSpawnPoint, G::currentMode,    G::watchVideoAdCount, G::islovincall,
          G::pickpassenger,        G::maleNames,         G::femaleNames,    G::placesNames,       G::completeTour,
          G::drivingtestObjective, G::conversation,      G::passengernames, G::StartTask,         G::missionsObjective,
          G::missionsTime};
}

void ChangeEveryField() {
  using G = GameConstants;
  for (auto* text : {&G::_PackageName, &G::_GameName, &G::_MoreApps, &G::_PrivacyPolicy, &G::_RateUs}) {
    *text = "changed";
  }
  for (auto* number : {&G::_TotalCoins, &G::currentSpawnPoint, &G::currentMode, &G::watchVideoAdCount}) {
    *number = 42;
  }
  G::islovincall = G::pickpassenger = true;
  for (auto* table : {&G::maleNames, &G::femaleNames, &G::placesNames, &G::completeTour, &G::drivingtestObjective,
                      &G::conversation, &G::passengernames, &G::StartTask, &G::missionsObjective}) {
    table->front() = "changed";
    table->push_back("extra");
  }
  G::missionsTime.front() = 1;
  G::missionsTime.pop_back();
}

TEST_F(GameConstantsTest, ResetRestoresEveryField) {
  const Snapshot initial = Take();
  ChangeEveryField();
  ASSERT_NE(Take(), initial);

  GameConstants::Reset();

  EXPECT_EQ(Take(), initial);
}

TEST_F(GameConstantsTest, LinksComeFromTheSettingsFile) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Logger::Instance().AddSink(sink);
  GameConstants::DeclareSettings();
  const auto loaded = engine::Settings::Instance().LoadText(
      "[links]\n"
      "package_name = \"com.crust.courier\"\n"
      "game_name = \"Crust Courier\"\n"
      "more_apps = \"https://store.example/developer?id=Crust\"\n"
      "privacy_policy = \"https://crust.example/privacy\"\n"
      "store_address = \"https://store.example\"\n",
      "settings.toml");
  GameConstants::ApplySettings();
  engine::Logger::Instance().RemoveSink(sink);

  EXPECT_EQ(loaded, engine::SettingsLoad::Applied);
  EXPECT_TRUE(sink->Lines().empty()) << sink->Lines().front();
  EXPECT_EQ(GameConstants::_PackageName, "com.crust.courier");
  EXPECT_EQ(GameConstants::_GameName, "Crust Courier");
  EXPECT_EQ(GameConstants::_MoreApps, "https://store.example/developer?id=Crust");
  EXPECT_EQ(GameConstants::_PrivacyPolicy, "https://crust.example/privacy");
  EXPECT_EQ(GameConstants::_RateUs, "https://store.example/store/apps/details?id=com.crust.courier");
}

TEST_F(GameConstantsTest, DefaultSettingsGiveTheStorePageWithAnEmptyId) {
  engine::Settings::Instance().ResetToDefaults();
  GameConstants::_RateUs = "stale";
  GameConstants::ApplySettings();
  EXPECT_EQ(GameConstants::_PackageName, "");
  EXPECT_EQ(GameConstants::_RateUs, "https://play.google.com/store/apps/details?id=");
}

}  // namespace
