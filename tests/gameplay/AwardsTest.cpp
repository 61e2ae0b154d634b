// Coin and XP awards: the balance is stored at once, the panel blinks for half
// a second and the amount flashes on its label for 1.2 s.
#include <gtest/gtest.h>

#include "GamePlayScriptFixture.h"

namespace gameplay_test {
namespace {

class AwardsTest : public GamePlayLevelTest {
 protected:
  void SetUp() override {
    Build(kFreeMenu);
    Frames(1);
  }
  // Panel and label at the pop-up's edges: hidden, panel back at 0.5 s, label
  // gone at 1.7 s.
  void ExpectPopUp(GameObject* panel, engine::Text* label, bool labelFlashes) {
    EXPECT_FALSE(panel->activeSelf()) << "hidden at once";
    Seconds(0.45);
    EXPECT_FALSE(panel->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(panel->activeSelf()) << "back after 0.5 s";
    EXPECT_EQ(label->gameObject()->activeSelf(), labelFlashes);
    Seconds(1.1);
    EXPECT_EQ(label->gameObject()->activeSelf(), labelFlashes) << "still flashing at 1.65 s";
    Seconds(0.1);
    EXPECT_FALSE(label->gameObject()->activeSelf()) << "gone after 1.7 s";
    EXPECT_TRUE(panel->activeSelf());
  }
};

TEST_F(AwardsTest, AddCoinsStoresTheSumAndFlashesTheAmount) {
  struct Case {
    int stored;  // -1: never stored
    int amount;
    int after;
  };
  const Case cases[] = {{-1, 50, 50}, {120, 300, 420}, {-1, 0, 0}, {75, 0, 75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " + " << c.amount);
    prefs.DeleteAll();
    if (c.stored >= 0) engine::PlayerPrefs::SetInt("Total_Coins", c.stored);
    coinLabel->text = "old";
    level->AddCoins(c.amount);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Total_Coins")) << "written even for 0";
    EXPECT_EQ(Coins(), c.after);
    EXPECT_EQ(coinLabel->text, std::to_string(c.amount));
    ExpectPopUp(coins, coinLabel, true);
  }
}

TEST_F(AwardsTest, AddXpStoresTheSumAndFlashesThePlusLabel) {
  engine::PlayerPrefs::SetInt("Total_XP", 40);
  level->AddXP(30);
  EXPECT_EQ(Xp(), 70);
  EXPECT_EQ(xpGainLabel->text, "+30");
  ExpectPopUp(xp, xpGainLabel, true);
  EXPECT_FALSE(xpLossLabel->gameObject()->activeSelf());
}

TEST_F(AwardsTest, MinusXpNeverGoesBelowZeroButAlwaysFlashesTheLossLabel) {
  struct Case {
    int held;
    int amount;
    int after;
    const char* label;  // the loss label's text afterwards
  };
  const Case cases[] = {
      {60, 20, 40, "-20"}, {20, 20, 0, "-20"}, {10, 20, 10, "-5"}, {0, 200, 0, "-5"}, {260, 200, 60, "-200"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held << " - " << c.amount);
    engine::PlayerPrefs::SetInt("Total_XP", c.held);
    xpLossLabel->text = "-5";
    level->MinusXP(c.amount);
    EXPECT_EQ(Xp(), c.after);
    EXPECT_EQ(xpLossLabel->text, c.label);
    ExpectPopUp(xp, xpLossLabel, true);
    EXPECT_FALSE(xpGainLabel->gameObject()->activeSelf());
  }
}

TEST_F(AwardsTest, ResetsOnlyBlinkThePanels) {
  engine::PlayerPrefs::SetInt("Total_Coins", 9);
  engine::PlayerPrefs::SetInt("Total_XP", 7);
  level->ResetCoins();
  level->ResetXP();
  EXPECT_FALSE(coins->activeSelf());
  EXPECT_FALSE(xp->activeSelf());
  Seconds(0.55);
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_TRUE(xp->activeSelf());
  EXPECT_FALSE(coinLabel->gameObject()->activeSelf());
  EXPECT_FALSE(xpGainLabel->gameObject()->activeSelf());
  EXPECT_EQ(Coins(), 9);
  EXPECT_EQ(Xp(), 7);
}

TEST_F(AwardsTest, OverlappingPopUpsRunSideBySideAndTheLastTextWins) {
  level->AddCoins(50);
  Seconds(0.3);
  level->AddCoins(70);
  EXPECT_EQ(Coins(), 120);
  EXPECT_EQ(coinLabel->text, "70");
  EXPECT_FALSE(coins->activeSelf());
  Seconds(0.25);  // 0.55 s: the first pop-up shows panel and label
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_TRUE(coinLabel->gameObject()->activeSelf());
  Seconds(1.1);  // 1.65 s
  EXPECT_TRUE(coinLabel->gameObject()->activeSelf());
  Seconds(0.1);  // 1.75 s: the first pop-up hides the shared label, the second still waits
  EXPECT_FALSE(coinLabel->gameObject()->activeSelf());
  // The second pop-up still runs: its own hide comes at 2.0 s.
  coinLabel->gameObject()->SetActive(true);
  Seconds(0.2);  // 1.95 s
  EXPECT_TRUE(coinLabel->gameObject()->activeSelf());
  Seconds(0.1);  // 2.05 s
  EXPECT_FALSE(coinLabel->gameObject()->activeSelf());
  EXPECT_TRUE(coins->activeSelf());
}

TEST_F(AwardsTest, APopUpStandsStillWhileTimeIsFrozen) {
  level->AddXP(50);
  Seconds(0.6);
  ASSERT_TRUE(xpGainLabel->gameObject()->activeSelf());
  engine::Time::SetTimeScale(0);
  Seconds(10);
  EXPECT_TRUE(xpGainLabel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gameplay_test
