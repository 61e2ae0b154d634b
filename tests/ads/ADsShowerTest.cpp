// The ad front: what each request asks of the ads manager, the guard when
// there is no front or no manager to forward to, and the reward's hand-over.
#include <functional>
#include <string>

#include "ads/AdTriggersFixture.h"
#include "frontend/RewardController.h"
#include "platform/engine/GameObject.h"

namespace ads_test {
namespace {

struct Request {
  const char* name;
  std::function<void()> call;
};

// Each name must match what the front logs as "ADsShower.<name> ignored", because the test builds
// its search text from it. The rewarded entry checks its false return inside the call, so this
// list only suits set-ups in which requests are refused.
const std::vector<Request>& AllRequests() {
  static const std::vector<Request> requests = {
      {"ShowInterstital", [] { ADsShower::ShowInterstital(false, false); }},
      {"ShowInterstital", [] { ADsShower::ShowInterstital(true, true); }},
      {"LoadAd", [] { ADsShower::LoadAd(); }},
      {"CheckInterstitalIsLoaded", [] { ADsShower::CheckInterstitalIsLoaded(); }},
      {"ShowBanner", [] { ADsShower::ShowBanner(); }},
      {"hideSmallBanners", [] { ADsShower::hideSmallBanners(); }},
      {"ShowRectBanner", [] { ADsShower::ShowRectBanner(); }},
      {"HideRectBanner", [] { ADsShower::HideRectBanner(); }},
      {"ShowRewarded", [] { EXPECT_FALSE(ADsShower::ShowRewarded()); }},
  };
  return requests;
}

class ADsShowerTest : public AdTriggersTest {};

TEST_F(ADsShowerTest, CreationMakesTheKeptInstance) {
  // Holds only because the fixture resets class-wide state: the flag stays set once a front has
  // existed, even after that front is destroyed.
  EXPECT_FALSE(ADsShower::initialize);
  BootFront();
  EXPECT_TRUE(ADsShower::initialize);
  EXPECT_EQ(ADsShower::instance.get(), shower);
  EXPECT_EQ(shower->AdsHandler.get(), manager);
  EXPECT_EQ(shower->gameObject()->name(), "ADsShower");

  // The latest front wins; `initialize` stays once set.
  ADsShower* second = ADsShower::CreatePersistent(manager);
  EXPECT_EQ(ADsShower::instance.get(), second);
  engine::Destroy(second->gameObject());
  // One frame lets the destruction take effect. The instance then reads null and does not fall
  // back to the first front, which still exists.
  Frames(1);
  EXPECT_EQ(ADsShower::instance.get(), nullptr);
  EXPECT_TRUE(ADsShower::initialize);
}

// Before any front exists (a scene started on its own), and with a front
// whose manager was never set, every request is a logged no-op.
TEST_F(ADsShowerTest, RequestsWithoutAFrontOrAManagerAreLoggedAndIgnored) {
  Boot();
  Seconds(1);
  // Taken after the start-up traffic has settled, so a rise by the end could only come from the
  // requests below.
  const int loadsBefore = InterstitialLoads();
  // The round without a front has to come first, since the front made in the second round stays in
  // place.
  for (bool withFront : {false, true}) {
    SCOPED_TRACE(withFront ? "front without a manager" : "no front");
    if (withFront) ADsShower::CreatePersistent(nullptr);
    for (const Request& request : AllRequests()) {
      SCOPED_TRACE(request.name);
      // Compared before and after the call, as the same text is logged repeatedly: ShowInterstital
      // is listed twice and runs in both rounds, so its count goes from 0 to 4 in steps of one.
      const int warnings = ordered->Containing(std::string("ADsShower.") + request.name + " ignored");
      request.call();
      EXPECT_EQ(ordered->Containing(std::string("ADsShower.") + request.name + " ignored"), warnings + 1);
    }
    // Leaves time for a delayed show attempt to come due before the counts below are read.
    Seconds(6);
  }
  EXPECT_EQ(InterstitialLoads(), loadsBefore);
  EXPECT_EQ(InterstitialShows(), 0);
  EXPECT_FALSE(Sim().Visible("banner-left-medium"));
  EXPECT_FALSE(Sim().Visible("rect-medium"));
  EXPECT_EQ(ordered->Containing("Showwwwwwwwwwwww"), 0);
}

TEST_F(ADsShowerTest, ARewardWithNoFrontToHoldItIsLoggedAndDropped) {
  // Nothing is booted here, so there is neither a front nor a manager when the reward arrives.
  ADsShower::AdWatch();
  EXPECT_EQ(ordered->Containing("ADsShower.AdWatch ignored"), 1);
  EXPECT_EQ(ordered->Containing("RewardEarned"), 0);
}

TEST_F(ADsShowerTest, BannersShowAndHideInPairsAndTheMediumOneAtTheBottomLeft) {
  BootFront();
  ADsShower::ShowBanner();
  EXPECT_TRUE(Sim().Visible("banner-left-medium"));
  EXPECT_TRUE(Sim().Visible("banner-right-medium"));
  ADsShower::hideSmallBanners();
  EXPECT_FALSE(Sim().Visible("banner-left-medium"));
  EXPECT_FALSE(Sim().Visible("banner-right-medium"));

  ADsShower::ShowRectBanner();
  EXPECT_TRUE(Sim().Visible("rect-medium"));
  // Fatal on failure, because the next line dereferences the view.
  ASSERT_TRUE(manager->MediumBannerMediumEcpm);
  EXPECT_EQ(manager->MediumBannerMediumEcpm->position(), engine::ads::AdPosition::BottomLeft);
  ADsShower::HideRectBanner();
  EXPECT_FALSE(Sim().Visible("rect-medium"));
}

TEST_F(ADsShowerTest, CheckLoadsAnInterstitialOnlyWhenNoneIsReady) {
  BootFront();
  ADsShower::CheckInterstitalIsLoaded();
  // Booting requests no interstitial, so this first load comes from the check itself. The second
  // check finds the ad ready and must leave the count at 1.
  EXPECT_EQ(InterstitialLoads(), 1);
  Seconds(1);
  ASSERT_TRUE(manager->IsInterstitialAdReady());
  ADsShower::CheckInterstitalIsLoaded();
  Seconds(1);
  EXPECT_EQ(InterstitialLoads(), 1);
}

TEST_F(ADsShowerTest, TheLevelStartAdsAreBothSmallBannersAndAnInterstitialLoad) {
  BootFront();
  ADsShower::LevelStartAds();
  EXPECT_TRUE(Sim().Visible("banner-left-medium"));
  EXPECT_TRUE(Sim().Visible("banner-right-medium"));
  // The start-up requests leave the interstitial out, so this load belongs to LevelStartAds alone.
  EXPECT_EQ(InterstitialLoads(), 1);
}

// The follow-up of a shown interstitial asks for the next one.
TEST_F(ADsShowerTest, AShownInterstitialIsFollowedByTheNextRequest) {
  BootFront();
  PreloadInterstitial();
  ADsShower::ShowInterstital(false, false);
  EXPECT_EQ(ordered->Containing("Showwwwwwwwwwwww"), 1);
  EXPECT_EQ(InterstitialShows(), 1);
  Frames(2);
  Act(PlayerAction::Close);
  Seconds(1);
  // The preload was the first request; the second is the follow-up, made at the latest one second
  // after the close.
  EXPECT_EQ(InterstitialLoads(), 2);
}

// The reward reaches the controller from the front's Update on the frame
// after the network's report is handled, exactly once.
TEST_F(ADsShowerTest, ARewardReachesTheControllerOnceOnTheNextFrame) {
  BootFront();
  auto* button = engine::GameObject::Create("VideoButton")->AddComponent<RewardController>();
  int completed = 0;
  button->adCompletedEvent.AddListener([&] { ++completed; });
  button->PlayRewardedVideo();
  ASSERT_TRUE(button->adPlayed);
  Frames(2);
  Act(PlayerAction::Watch);
  int watchedAt = -1, completedAt = -1;
  // Runs on past the hand-over, so that a reward delivered twice would push the count above 1.
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    // Sampled after each frame: if the flag is first seen after frame 3, the completion must first
    // be seen after frame 4, when the front's next Update has passed the reward on and cleared the
    // flag.
    if (watchedAt < 0 && shower->AdWatched) watchedAt = frame;
    if (completedAt < 0 && completed > 0) completedAt = frame;
  }
  ASSERT_GE(watchedAt, 0);
  EXPECT_EQ(completedAt, watchedAt + 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(shower->AdWatched);
  EXPECT_EQ(ordered->Containing("RewardEarned"), 1);
}

TEST_F(ADsShowerTest, RewardGivenHandsTheRewardOverAtOnce) {
  int completed = 0;
  auto* button = engine::GameObject::Create("VideoButton")->AddComponent<RewardController>();
  button->adCompletedEvent.AddListener([&] { ++completed; });
  button->PlayRewardedVideoResult();  // no front: only the handlers are registered
  // No frame runs between this call and the check, so the hand-over has to happen inside the call
  // and cannot wait for a front's Update.
  ADsShower::RewardGiven();
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace ads_test
