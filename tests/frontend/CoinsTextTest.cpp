// The balance displays: the count-up each time the display is shown, and the
// immediate one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/CoinsText.h"
#include "frontend/CoinsText1.h"
#include "frontend/MainMenuFixture.h"

namespace frontend_test {
namespace {

using engine::PlayerPrefs::SetInt;

class CoinsTextTest : public MainMenuTest {
 public:
  // A display, hidden until Show(); the text widget sits on the same object.
  template <typename Counter>
  Counter* Make(typename Counter::Currency currency) {
    engine::GameObject* object = engine::GameObject::Create("Balance");
    object->SetActive(false);
    text = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<Counter>();
    counter->current = currency;
    return counter;
  }
  // Every value the widget showed, a frame at a time, for `seconds`.
  std::vector<std::string> Watch(double seconds, std::vector<std::string> shown = {}) {
    if (shown.empty() || text->text != shown.back()) shown.push_back(text->text);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      eng.Frame();
      if (text->text != shown.back()) shown.push_back(text->text);
    }
    return shown;
  }
  // Starts from "-" in the widget, so a value shown in the showing call counts too.
  std::vector<std::string> ShowAndWatch(engine::Component* counter, double seconds = 1) {
    text->text = "-";
    counter->gameObject()->SetActive(true);
    return Watch(seconds, {"-"});
  }

  engine::Text* text = nullptr;
};

TEST_F(CoinsTextTest, CountsUpInStepsOf200AndEndsOnTheBalance) {
  struct Case {
    int balance;
    // Frame by frame, after the "-" the widget held before. The step that
    // reaches the balance is replaced by it in the same frame: 200 writes 0
    // and at once 200, 450 writes 0, 200, 400 and at once 450.
    std::vector<std::string> shown;
  };
  for (const Case& c : std::vector<Case>{
           {200, {"200"}}, {201, {"0", "201"}}, {450, {"0", "200", "450"}}, {1, {"1"}}, {0, {"0"}}, {-30, {"-30"}}}) {
    SetInt("Total_Coins", c.balance);
    auto* counter = Make<CoinsText>(CoinsText::Currency::Coins);
    std::vector<std::string> expected{"-"};
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    EXPECT_EQ(ShowAndWatch(counter), expected) << c.balance;
    EXPECT_EQ(counter->temp, c.balance);
  }
}

TEST_F(CoinsTextTest, ABalanceOfZeroOrLessIsShownAtOnce) {
  SetInt("Total_Coins", -30);
  auto* counter = Make<CoinsText>(CoinsText::Currency::Coins);
  counter->gameObject()->SetActive(true);
  EXPECT_EQ(text->text, "-30") << "in the call that showed the display";
}

TEST_F(CoinsTextTest, EachStepWaitsAHundredthOfASecondAndTheBalanceComesWithTheLast) {
  eng.SetFrameSeconds(0.001);
  for (int balance : {450, 600}) {
    SetInt("Total_Coins", balance);
    auto* counter = Make<CoinsText>(CoinsText::Currency::Coins);
    counter->gameObject()->SetActive(true);
    std::vector<std::pair<std::string, int>> changes;  // value, frame of its first showing
    for (int frame = 1; frame <= 60; ++frame) {
      const std::string before = text->text;
      eng.Frame();
      if (text->text != before) changes.push_back({text->text, frame});
    }
    // The third step (400) reaches the balance, which comes with it.
    ASSERT_EQ(changes.size(), 3u) << balance;
    for (size_t i = 0; i < changes.size(); ++i) EXPECT_NEAR(changes[i].second, 10 * (i + 1), 1) << changes[i].first;
    EXPECT_EQ(changes.back().first, std::to_string(balance));
    counter->gameObject()->SetActive(false);
  }
}

TEST_F(CoinsTextTest, TheXPCurrencyReadsTheXPBalanceAndReShowingStartsAfresh) {
  SetInt("Total_Coins", 5000);
  SetInt("Total_XP", 250);
  auto* counter = Make<CoinsText>(CoinsText::Currency::XP);
  EXPECT_EQ(ShowAndWatch(counter), (std::vector<std::string>{"-", "0", "250"}));

  SetInt("Total_XP", 90);
  counter->gameObject()->SetActive(false);
  EXPECT_EQ(ShowAndWatch(counter), (std::vector<std::string>{"-", "90"}));
}

TEST_F(CoinsTextTest, HidingStopsTheCount) {
  SetInt("Total_Coins", 2000);
  auto* counter = Make<CoinsText>(CoinsText::Currency::Coins);
  counter->gameObject()->SetActive(true);
  Watch(3.0 / 60);
  counter->gameObject()->SetActive(false);
  const std::string stopped = text->text;
  Watch(1);
  EXPECT_EQ(text->text, stopped);
  EXPECT_NE(stopped, "2000");
}

TEST_F(CoinsTextTest, CoinsText1ShowsTheBalanceAtOnceAndLogsIt) {
  SetInt("Total_Coins", 4321);
  SetInt("Total_XP", 60);
  for (auto [currency, value] : {std::pair{CoinsText1::Currency::Coins, 4321}, {CoinsText1::Currency::XP, 60}}) {
    auto* counter = Make<CoinsText1>(currency);
    text->text = "-";
    counter->gameObject()->SetActive(true);
    EXPECT_EQ(text->text, std::to_string(value)) << "no intermediate values";
    EXPECT_EQ(Watch(0.5), (std::vector<std::string>{std::to_string(value)}));
    EXPECT_EQ(lines->CountExactly("the Value of XP in GP Temp is" + std::to_string(value)), 1);
  }
}

}  // namespace
}  // namespace frontend_test
