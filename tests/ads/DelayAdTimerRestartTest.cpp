// Free ride's timed interstitial end to end: the countdown reaches zero, the
// ad-loading panel asks for the ad (when there is a network) and the next
// countdown starts from 60 seconds either way.
#include <stdexcept>

#include "ads/AdTriggersFixture.h"
#include "ads/AdsCaller.h"
#include "ads/CustomAdCaller.h"
#include "ads/DelayAdTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "state/GameConstants.h"

namespace ads_test {
namespace {

class ThrowsOnWaking : public engine::Component {
 public:
  void OnEnable() override { throw std::runtime_error("the trigger broke"); }
};

class DelayAdTimerRestartTest : public AdTriggersTest {
 public:
  void SetUp() override {
    BootFront();
    GameConstants::currentMode = 1;
    maxAdsCaller = engine::GameObject::Create("MaxAdsCaller");
    maxAdsCaller->SetActive(false);
    maxAdsCaller->AddComponent<AdsCaller>()->UseIntersitial = true;
    panel = engine::GameObject::Create("AdLoadingPanel");
    panel->SetActive(false);
    panel->AddComponent<CustomAdCaller>()->MaxAdsCaller = maxAdsCaller;
    timer = engine::GameObject::Create("AdTimer")->AddComponent<DelayAdTimer>();
    timer->AdloadingP = panel;
  }
  // Runs to the frame that shows the panel; false if it never does.
  bool RunToPanel(double limitSeconds) {
    const double end = eng.time().unscaledTime + limitSeconds;
    while (!panel->activeSelf() && eng.time().unscaledTime < end) eng.Frame();
    return panel->activeSelf();
  }
  int Requests() const { return ordered->Containing("Showwwwwwwwwwwww"); }

  engine::GameObject* maxAdsCaller = nullptr;
  engine::GameObject* panel = nullptr;
  DelayAdTimer* timer = nullptr;
};

TEST_F(DelayAdTimerRestartTest, WithANetworkThePanelTriggersTheAdAndTheNextCountdownIsSixtySeconds) {
  timer->StartTimer(2);
  ASSERT_TRUE(RunToPanel(3));
  Seconds(1.4);
  EXPECT_FALSE(maxAdsCaller->activeSelf()) << "the panel shows for 1.5 s first";
  EXPECT_TRUE(timer->stop);
  Seconds(0.2);
  EXPECT_TRUE(maxAdsCaller->activeSelf());
  EXPECT_EQ(Requests(), 1);
  EXPECT_FALSE(timer->stop);
  EXPECT_FALSE(timer->once);
  EXPECT_GT(timer->timeVal, 59.8f);
  EXPECT_LE(timer->timeVal, 60.0f);
  Seconds(0.8);
  EXPECT_TRUE(panel->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(panel->activeSelf()) << "hidden 1 s after the request";
  EXPECT_FALSE(maxAdsCaller->activeSelf());
  Seconds(6);
  EXPECT_EQ(InterstitialShows(), 1);
  // The ad keeps the app in the background: the countdown stands still.
  const float frozen = timer->timeVal;
  Seconds(1);
  EXPECT_EQ(timer->timeVal, frozen);
  ASSERT_EQ(engine::ads::AdSimulation::Instance().PlayerActs(engine::ads::PlayerAction::Close), "");

  // The next round: 60 s of countdown from the restart, then the same again.
  Seconds(frozen - 1);
  EXPECT_FALSE(panel->activeSelf());
  ASSERT_TRUE(RunToPanel(1.5));
  Seconds(1.6);
  EXPECT_TRUE(maxAdsCaller->activeSelf());
  EXPECT_EQ(Requests(), 2);
}

TEST_F(DelayAdTimerRestartTest, WithoutANetworkOnlyTheCountdownStartsAgain) {
  Net(engine::NetworkReachability::NotReachable);
  timer->StartTimer(2);
  ASSERT_TRUE(RunToPanel(3));
  Seconds(1.6);
  EXPECT_FALSE(maxAdsCaller->activeSelf());
  EXPECT_FALSE(timer->stop);
  EXPECT_FALSE(timer->once);
  EXPECT_GT(timer->timeVal, 59.8f);
  Seconds(1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Requests(), 0);
  EXPECT_TRUE(RunToPanel(61)) << "the next panel comes all the same";
}

TEST_F(DelayAdTimerRestartTest, CarrierDataCountsAsANetwork) {
  Net(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  timer->StartTimer(1);
  ASSERT_TRUE(RunToPanel(2));
  Seconds(1.6);
  EXPECT_EQ(Requests(), 1);
}

// A panel whose trigger was never set logs the fault and still restarts.
TEST_F(DelayAdTimerRestartTest, AMissingTriggerIsLoggedAndTheCountdownStillRestarts) {
  panel->GetComponent<CustomAdCaller>()->MaxAdsCaller = nullptr;
  timer->StartTimer(1);
  ASSERT_TRUE(RunToPanel(2));
  Seconds(2.6);
  EXPECT_EQ(ordered->Containing("CustomAdCaller has no MaxAdsCaller"), 1);
  EXPECT_FALSE(timer->stop);
  EXPECT_FALSE(panel->activeSelf());
}

// The trigger's object wakes with a callback that throws: the message reaches
// the error log and the countdown still starts again.
TEST_F(DelayAdTimerRestartTest, ATriggerThatThrowsIsLoggedAndTheCountdownStillRestarts) {
  maxAdsCaller->AddComponent<ThrowsOnWaking>();
  timer->StartTimer(1);
  ASSERT_TRUE(RunToPanel(2));
  Seconds(2.6);
  EXPECT_EQ(ordered->Containing("the trigger broke"), 1);
  EXPECT_FALSE(timer->stop);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace ads_test
