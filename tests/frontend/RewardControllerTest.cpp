// The rewarded-video button: when it asks for an ad, which events it raises,
// and that only the controller that asked last receives the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ADsShower.h"
#include "ads/AdTriggersFixture.h"
#include "frontend/RewardController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "scenes/ClassWideState.h"

namespace frontend_test {
namespace {

// The pending completion and close handlers are static and shared by all controllers, so
// class-wide state is reset on both sides of each test; a leftover pair would reward the wrong
// button.
class RewardControllerTest : public ::testing::Test {
 public:
  RewardControllerTest() {
    scenes::ResetClassWideState();
    engine::Logger::Instance().AddSink(lines);
  }
  ~RewardControllerTest() override {
    engine::Logger::Instance().RemoveSink(lines);
    scenes::ResetClassWideState();
  }
  // A button whose events append their names to `raised`.
  RewardController* Button(const std::string& name) {
    auto* button = engine::GameObject::Create(name)->AddComponent<RewardController>();
    button->adPlayedEvent.AddListener([this, name] { raised.push_back(name + " played"); });
    button->adCompletedEvent.AddListener([this, name] { raised.push_back(name + " completed"); });
    button->adClosedEvent.AddListener([this, name] { raised.push_back(name + " closed"); });
    return button;
  }

  engine::Engine eng;
  std::shared_ptr<engine::CaptureSink> lines = std::make_shared<engine::CaptureSink>();
  std::vector<std::string> raised;
};

// No ad front exists here, yet asking for a video still registers the handlers, which is enough
// for getRewardNow to run them. Portrait is set first so that the turn to landscape is visible.
TEST_F(RewardControllerTest, TheRewardRaisesCompletedThenClosedAndTurnsTheScreen) {
  RewardController* button = Button("A");
  button->PlayRewardedVideoResult();
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  RewardController::getRewardNow();
  EXPECT_EQ(raised, (std::vector<std::string>{"A completed", "A closed"}));
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);

  // The pair is spent: a second reward raises nothing.
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  RewardController::getRewardNow();
  EXPECT_EQ(raised.size(), 2u);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait)
      << "no close handler pending: the screen stays as it is";
}

// The second request overwrites the static pair of the first, so A hears nothing although it asked
// too.
TEST_F(RewardControllerTest, OnlyTheControllerThatAskedLastIsRewarded) {
  RewardController* first = Button("A");
  RewardController* second = Button("B");
  first->PlayRewardedVideoResult();
  second->PlayRewardedVideoResult();
  RewardController::getRewardNow();
  EXPECT_EQ(raised, (std::vector<std::string>{"B completed", "B closed"}));
}

// The handlers are set before it is known whether an ad can start. A failed request therefore
// still takes the reward away from whichever controller asked earlier.
TEST_F(RewardControllerTest, WithoutTheAdFrontNothingIsAskedButTheHandlersAreReplaced) {
  RewardController* button = Button("A");
  EXPECT_FALSE(button->PlayRewardedVideoResult());
  EXPECT_FALSE(button->adPlayed);
  EXPECT_TRUE(raised.empty()) << "no ad started, so no played event";
  EXPECT_TRUE(RewardController::videoCompletionFunc);
  EXPECT_TRUE(RewardController::videoClosedFunc);
  EXPECT_EQ(lines->CountContaining("ADsShower.ShowRewarded"), 0) << "the front is not even asked";
  button->PlayRewardedVideo();
  EXPECT_EQ(lines->CountExactly("adPlayedFalse"), 1);
}

// With a front but nothing loaded the ad front answers false; a one-time
// button keeps working until an ad actually starts.
TEST_F(RewardControllerTest, AOneTimeButtonStaysUsableWhileNoAdStarts) {
  ADsShower::CreatePersistent(nullptr);
  RewardController* button = Button("A");
  button->playAdOneTime = true;
  // Both presses must reach the front, which the two "ignored" lines confirm. If a failed attempt
  // set oneTime, the second press would never get there.
  for (int press = 0; press < 2; ++press) {
    EXPECT_FALSE(button->PlayRewardedVideoResult());
    EXPECT_FALSE(button->oneTime);
  }
  EXPECT_EQ(lines->CountContaining("ADsShower.ShowRewarded ignored"), 2);
}

TEST_F(RewardControllerTest, ARewardForADestroyedButtonIsDropped) {
  RewardController* button = Button("A");
  button->PlayRewardedVideoResult();
  // Destruction takes effect by the end of the next frame. The pending handlers outlive the
  // button, so they have to notice that it is gone; the reward call still clears them.
  engine::Destroy(button->gameObject());
  eng.Frame();
  RewardController::getRewardNow();
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(RewardController::videoCompletionFunc);
}

// A completion handler that asks for the next video keeps the new pair.
TEST_F(RewardControllerTest, AHandlerAskingForTheNextVideoKeepsItsNewPair) {
  // This listener comes after the recording one, so "A completed" is noted before the next
  // request. The old close handler must still run afterwards, and clearing the pair must not wipe
  // the new one. The second getRewardNow proves that by raising both events again.
  RewardController* button = Button("A");
  button->adCompletedEvent.AddListener([button] { button->PlayRewardedVideoResult(); });
  button->PlayRewardedVideoResult();
  RewardController::getRewardNow();
  EXPECT_EQ(raised, (std::vector<std::string>{"A completed", "A closed"}));
  EXPECT_TRUE(RewardController::videoCompletionFunc);
  EXPECT_TRUE(RewardController::videoClosedFunc);
  raised.clear();
  RewardController::getRewardNow();
  EXPECT_EQ(raised, (std::vector<std::string>{"A completed", "A closed"}));
}

// With the ads manager and the front booted: a real rewarded show.
class RewardControllerWithAdsTest : public ads_test::AdTriggersTest {};

// Follows a one-time button through a real show: the ad starts, played is raised once and oneTime
// is set. The frames let the ad run before the player closes it, and the following second lets
// another one load.
TEST_F(RewardControllerWithAdsTest, AStartedAdRaisesPlayedAndUsesUpAOneTimeButton) {
  BootFront();
  auto* button = engine::GameObject::Create("Unlock")->AddComponent<RewardController>();
  button->playAdOneTime = true;
  int played = 0;
  button->adPlayedEvent.AddListener([&] { ++played; });
  button->PlayRewardedVideo();
  EXPECT_TRUE(button->adPlayed);
  EXPECT_TRUE(button->oneTime);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(ordered->Containing("adPlayedTrue"), 1);
  Frames(2);
  Act(ads_test::PlayerAction::Close);
  Seconds(1);
  // Another ad has to be ready at this point. Otherwise the refusal below could come from having
  // nothing to show instead of from the button being used up.
  ASSERT_TRUE(manager->IsRewardedInterstitialAdReady());
  EXPECT_FALSE(button->PlayRewardedVideoResult()) << "used once";
  // The refused press also resets adPlayed, which was true after the first show.
  EXPECT_FALSE(button->adPlayed);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(ads_test::Sim().Showing(), "none");
}

}  // namespace
}  // namespace frontend_test
