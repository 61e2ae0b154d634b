// The typing texts: 20 characters a second, the first step empty, and
// AutoText's sound per step and OK button at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/AnimatedText.h"
#include "frontend/AutoText.h"
#include "frontend/MainMenuFixture.h"

namespace frontend_test {
namespace {

// Measures the typing effects against the engine's scaled clock, frame by frame. The fixture
// builds a text widget, starts AnimatedText by a call or AutoText by activating its object, then
// runs frames while noting when the text changes or the OK button appears. Both work in steps of
// 0.05 seconds, and the first step shows an empty text, so character n is due at n * 0.05. The
// member text points at the widget made last, so a widget must be made before Watch is called.
struct Step {
  std::string text;
  double at;  // scaled seconds after the typing started
  bool operator==(const Step&) const = default;
};

class TypingTextTest : public MainMenuTest {
 public:
  // One-millisecond frames keep the measuring error well below the 50 ms step.
  TypingTextTest() { eng.SetFrameSeconds(0.001); }

  engine::GameObject* MakeWidget(const std::string& content, bool active) {
    engine::GameObject* object = engine::GameObject::Create("Typed");
    object->SetActive(active);
    text = object->AddComponent<engine::Text>();
    text->text = content;
    return object;
  }
  // The widget stays inactive until the test shows it, so the button and the sound are set before
  // typing begins.
  AutoText* MakeAutoText(const std::string& content) {
    auto* typed = MakeWidget(content, false)->AddComponent<AutoText>();
    typed->okButton = engine::GameObject::Create("OK");
    typed->textAudio = click;
    return typed;
  }
  // The texts shown, each with the time it first appeared, until `seconds`.
  std::vector<Step> Watch(double seconds, const std::string& first) {
    // The list starts with the expected text at time 0; a different text is recorded at the first
    // frame that shows it.
    std::vector<Step> shown{{first, 0}};
    const double start = eng.time().time;
    while (eng.time().time - start < seconds) {
      eng.Frame();
      if (text->text != shown.back().text) shown.push_back({text->text, Round(eng.time().time - start)});
    }
    return shown;
  }
  // Rounds to whole milliseconds, for times of zero or more: 0.0506 becomes 51.1 before the cast
  // and 0.051 after it.
  static double Round(double t) { return static_cast<int>(t * 1000 + 0.5) / 1000.0; }

  engine::Text* text = nullptr;
};

TEST_F(TypingTextTest, AnimatedTextTypesOnlyWhenStarted) {
  MakeWidget("Ride", true)->AddComponent<AnimatedText>();
  Watch(0.5, "Ride");
  EXPECT_EQ(text->text, "Ride");
}

TEST_F(TypingTextTest, AnimatedTextTypesTwentyCharactersASecond) {
  auto* typed = MakeWidget("Hello", true)->AddComponent<AnimatedText>();
  typed->start();
  EXPECT_EQ(text->text, "") << "the first step shows nothing";
  const auto shown = Watch(0.5, "");
  // "H" is one 0.05 step plus one frame, 0.051; the tolerance below lets 0.050 to 0.052 pass.
  const std::vector<Step> expected{{"", 0},        {"H", 0.051},    {"He", 0.101},
                                   {"Hel", 0.151}, {"Hell", 0.201}, {"Hello", 0.251}};
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].text, expected[i].text);
    EXPECT_NEAR(shown[i].at, expected[i].at, 0.0015) << shown[i].text;
  }
  EXPECT_EQ(typed->objectiveText, "Hello");
  EXPECT_EQ(typed->currentTxt, "Hello");
}

TEST_F(TypingTextTest, AutoTextShowsOkAfterTheLastStep) {
  AutoText* typed = MakeAutoText("Hello");
  // Shown beforehand, so that the next check proves the activation hides it.
  typed->okButton->SetActive(true);
  typed->gameObject()->SetActive(true);
  EXPECT_FALSE(typed->okButton->activeSelf()) << "hidden while typing";
  // -1 means not seen yet; if the loop times out, it fails the range checks below.
  double completeAt = -1, okAt = -1;
  const double start = eng.time().time;
  while (eng.time().time - start < 0.5 && okAt < 0) {
    eng.Frame();
    if (completeAt < 0 && text->text == "Hello") completeAt = eng.time().time - start;
    if (typed->okButton->activeSelf()) okAt = eng.time().time - start;
  }
  EXPECT_NEAR(completeAt, 0.25, 0.0025);
  EXPECT_NEAR(okAt, 0.30, 0.0025) << "five characters are done after six steps";
  EXPECT_EQ(Clicks(), 6) << "one typing sound per step, the empty one included";
}

// With no characters only the empty step runs, so the button is due after a single 0.05 wait and
// one sound.
TEST_F(TypingTextTest, AnEmptyTextShowsOkAfterOneStep) {
  AutoText* typed = MakeAutoText("");
  typed->gameObject()->SetActive(true);
  EXPECT_FALSE(typed->okButton->activeSelf());
  double okAt = -1;
  const double start = eng.time().time;
  while (eng.time().time - start < 0.2 && okAt < 0) {
    eng.Frame();
    if (typed->okButton->activeSelf()) okAt = eng.time().time - start;
  }
  EXPECT_NEAR(okAt, 0.05, 0.0025);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(TypingTextTest, AutoTextWithoutASoundStaysSilent) {
  AutoText* typed = MakeAutoText("Hi");
  typed->textAudio = nullptr;
  typed->gameObject()->SetActive(true);
  Watch(0.3, "");
  EXPECT_EQ(text->text, "Hi");
  // "rror" matches both "Error" and "error".
  EXPECT_EQ(lines->CountContaining("rror"), 0);
}

TEST_F(TypingTextTest, ReShowingMidWayTypesThePartShownSoFar) {
  AutoText* typed = MakeAutoText("Deliver");
  typed->gameObject()->SetActive(true);
  // "D" is due at 0.05, "De" at 0.10 and "Del" at 0.15, so 0.12 stops between the last two.
  Watch(0.12, "");
  ASSERT_EQ(text->text, "De");
  typed->gameObject()->SetActive(false);
  typed->gameObject()->SetActive(true);
  // Activation takes the text on the label as the new goal, so the rest of "Deliver" is gone and
  // typing ends at "De".
  EXPECT_EQ(typed->objectiveText, "De");
  Watch(0.5, "");
  EXPECT_EQ(text->text, "De");
  EXPECT_TRUE(typed->okButton->activeSelf());
}

}  // namespace
}  // namespace frontend_test
