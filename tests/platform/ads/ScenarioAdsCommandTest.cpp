/*
 * Checks the scenario language's "ads" commands and expressions by running lines of text against
 * real ad objects. Run and Eval split a line with the scenario lexer, pass the first token as the
 * name and the rest as arguments, and turn the outcome into one string to compare. Commands change
 * the simulated networks or act as the player, and expressions read the resulting state. The last
 * test feeds faulty lines through the same two helpers and fixes the exact error texts.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "app/ScenarioAds.h"
#include "app/ScenarioLexer.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/secondary/SecondaryAds.h"

using namespace engine::ads;
using adsdk_test::AdsFixture;

namespace {

class ScenarioAdsCommandTest : public AdsFixture {
 protected:
  // Runs one `ads ...` line; "" when it ran, else the error.
  std::string Run(std::string_view line) {
    // The line must hold at least one token, because the first is taken as the command's name and
    // the arguments start after it.
    auto tokens = app::LexScenarioLine(line).tokens;
    const std::vector<app::Token> args(tokens.begin() + 1, tokens.end());
    auto result = app::RunAdsCommand(tokens.front().text, args);
    // There are two layers of result. An empty outer value means the name is not an ads command at
    // all, as with "analytics delay 1", while an inner error means an ads command that failed.
    if (!result) return "not an ads command";
    return *result ? "" : result->error();
  }
  // Evaluates one `ads ...` expression as the runner describes values.
  std::string Eval(std::string_view expression) {
    auto tokens = app::LexScenarioLine(expression).tokens;
    const std::vector<app::Token> args(tokens.begin() + 1, tokens.end());
    auto value = app::EvaluateAdsExpression(tokens.front().text, args);
    if (!value) return "not an ads expression";
    // Describe puts text in quotes and leaves numbers and truth values bare, which is why the
    // tests expect "\"none\"" but "2" and "true".
    return *value ? value->value().Describe() : "error: " + value->error();
  }
};

TEST_F(ScenarioAdsCommandTest, FillAndLatencyCommandsDriveTheNetworks) {
  EXPECT_EQ(Run("ads nofill primary interstitial"), "");
  // With no latency, a single frame is enough for each answer.
  EXPECT_EQ(Run("ads latency 0"), "");
  InterstitialAd ad("interstitial");
  bool failed = false;
  ad.onAdFailedToLoad += [&](const AdError&) { failed = true; };
  ad.LoadAd(AdRequest::Default());
  Frames(1);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Run("ads fill primary interstitial"), "");
  ad.LoadAd(AdRequest::Default());
  Frames(1);
  EXPECT_TRUE(ad.IsLoaded());
  // The refused request counts as well as the filled one, which makes 2.
  EXPECT_EQ(Eval("ads loads primary interstitial"), "2");
  EXPECT_EQ(Eval("ads loads secondary interstitial"), "0");
}

TEST_F(ScenarioAdsCommandTest, UserAndPaidCommandsActOnTheAdOnScreen) {
  InterstitialAd ad("interstitial");
  int64_t paid = 0;
  // The handler is bound before the payment command runs, so the value in the text can be followed
  // all the way to the game's callback.
  ad.onPaidEvent += [&](const AdValue& value) { paid = value.value; };
  ad.LoadAd(AdRequest::Default());
  Frames(30);
  EXPECT_EQ(Eval("ads showing"), "\"none\"");
  ad.Show();
  Frames(1);
  EXPECT_EQ(Eval("ads showing"), "\"interstitial\"");
  EXPECT_EQ(Eval("ads shows primary interstitial"), "1");
  EXPECT_EQ(Run("ads paid 250000"), "");
  EXPECT_EQ(paid, 250000);
  EXPECT_EQ(Run("ads user close"), "");
  EXPECT_EQ(Eval("ads showing"), "\"none\"");
  // The ad was closed just above, so a valid act now finds nothing on screen.
  EXPECT_EQ(Run("ads user watch"), "no full-screen ad is on screen");
}

TEST_F(ScenarioAdsCommandTest, BannerCommandsAndExpressions) {
  BannerView view("banner-left-medium", AdSize::Banner(), AdPosition::TopLeft);
  int64_t paid = 0;
  view.onPaidEvent += [&](const AdValue& value) { paid = value.value; };
  view.LoadAd(AdRequest::Default());
  Frames(30);
  EXPECT_EQ(Eval("ads views banner-left-medium"), "1");
  EXPECT_EQ(Eval("ads visible banner-left-medium"), "true");
  view.Hide();
  EXPECT_EQ(Eval("ads visible banner-left-medium"), "false");
  // A hidden banner still takes a paid value, because the command looks for a view of that unit
  // and not for a visible one.
  EXPECT_EQ(Run("ads paid-banner banner-left-medium 99"), "");
  EXPECT_EQ(paid, 99);
  EXPECT_EQ(Run("ads paid-banner banner-right-low 1"), "no banner view of unit \"banner-right-low\"");
}

TEST_F(ScenarioAdsCommandTest, InitializedTellsWhetherEachSdkWasAsked) {
  EXPECT_EQ(Eval("ads initialized secondary"), "false");
  // No frame is stepped afterwards. The expression turns true on the request alone, and for that
  // network only.
  secondary::SecondaryAds::Initialize("secondary-game", false, nullptr);
  EXPECT_EQ(Eval("ads initialized secondary"), "true");
  EXPECT_EQ(Eval("ads initialized primary"), "false");
}

struct BadLine {
  const char* line;
  const char* error;
};

class ScenarioAdsBadLineTest : public ScenarioAdsCommandTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScenarioAdsBadLineTest, ExplainsWhatIsWrong) {
  const std::string line = GetParam().line;
  // Rows starting with "expect " are expressions: the 7 characters of the prefix are cut off and
  // the rest goes to Eval. All other rows go to Run as they stand.
  const std::string got = line.rfind("expect ", 0) == 0 ? Eval(line.substr(7)) : Run(line);
  EXPECT_EQ(got, GetParam().error);
}

// Some rows are well formed and fail only because of the state, such as "ads user skip" and "ads
// paid 10" with no ad on screen. Rows from Eval carry the prefix "error: ", except where the name
// is not an ads expression.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioAdsBadLineTest,
    ::testing::Values(
        BadLine{"ads fill tertiary x", "unknown ad network 'tertiary' (use primary or secondary)"},
        BadLine{"ads nofill primary", "usage: ads nofill NETWORK UNIT"},
        BadLine{"ads latency -1", "ads latency needs seconds (0 or more), not '-1'"},
        BadLine{"ads latency soon", "ads latency needs seconds (0 or more), not 'soon'"},
        BadLine{"ads user dance", "unknown player action 'dance' (use close, watch, skip, fail or unknown)"},
        BadLine{"ads user skip", "no full-screen ad is on screen"},
        BadLine{"ads paid 1.5", "a paid value is a whole number >= 0, not '1.5'"},
        BadLine{"ads paid 10", "no full-screen ad is on screen"},
        BadLine{"ads click banner-left-low", "no banner of unit \"banner-left-low\" is on screen"},
        BadLine{"ads",
                "usage: ads overlay | ads fill|nofill NETWORK UNIT | ads latency SECONDS | ads user "
                "close|watch|skip|fail|unknown | ads paid VALUE | ads paid-banner UNIT VALUE | ads click UNIT"},
        BadLine{"analytics delay 1", "not an ads command"},
        BadLine{"expect ads loads primary", "error: usage: ads loads NETWORK UNIT"},
        BadLine{"expect ads initialized moon", "error: unknown ad network 'moon' (use primary or secondary)"},
        BadLine{"expect ads visible",
                "error: usage: ads showing | ads loads|shows NETWORK UNIT | ads visible|views "
                "UNIT | ads initialized NETWORK"},
        BadLine{"expect event x", "not an ads expression"}));

}  // namespace
