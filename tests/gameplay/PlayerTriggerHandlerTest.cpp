// The bike's contact rules: crash penalties, hurdles, the parking gauge and
// the timed pick-up and drop-off sequences with what each mode makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "SpawnHandlerTestLevel.h"
#include "platform/engine/Time.h"
#include "platform/kits/PathMover.h"
#include "support/VectorExpect.h"

namespace spawn_test {
namespace {

using engine::PlayerPrefs::SetInt;
using testing_support::ExpectNear;

// Helpers that address the bike, its parts and the course objects by child index. The order of
// children in the test level is therefore part of what these tests rely on.
class PlayerTriggerHandlerTest : public TestLevel {
 protected:
  // Lets the level-failed sequences finish without the failed screen's
  // frozen time holding back the next step of a case.
  void RunUnfrozen(double seconds) {
    // Runs 60 frames for each second, and the added half rounds to the nearest frame, so 2.5
    // seconds are 150 frames. The scale is set before every frame because a failed sequence may
    // have put it to 0 in the one before.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      engine::Time::SetTimeScale(1);
      eng.Frame();
    }
  }
  GameObject* Model(int bike = 1) const { return Bike(bike)->GetChild(0); }
  // The pick-up turns parts 4 and 11 off and 13 and 14 on while it lasts. The drop-off turns the
  // same two off but shows part 12 instead.
  bool Part(int index, int bike = 1) const { return Model(bike)->GetChild(index)->activeSelf(); }
  // A copy of the first customer template standing away from everything.
  GameObject* LooseCustomer() {
    // The far position keeps the copy out of contact with the rest of the level, so only the
    // volume a test parks in can set off a sequence.
    GameObject* copy = engine::Instantiate(spawner->characters[0].get(), {500, 0, 500}, engine::Quaternion(1, 0, 0, 0));
    copy->SetName("Loose");
    return copy;
  }
  GameObject* Hurdle() const { return Course(1)->GetChild(1)->GetChild(0); }
  GameObject* Destination(int test) const { return Course(test)->GetChild(2)->GetChild(0); }
  static bool Receiving(const GameObject* figure) {
    const auto* animator = figure->GetComponent<engine::Animator>();
    return animator && animator->GetBool("receive");
  }
  void ExpectAt(const GameObject* pose, int bike = 1) {
    ExpectNear(Bike(bike)->transform()->position(), pose->transform()->position(), 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.9999 allows about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(Bike(bike)->transform()->rotation(), pose->transform()->rotation())), 0.9999f);
  }
};

TEST_F(PlayerTriggerHandlerTest, TheBodyIsTakenFromTheBikeAtStart) {
  Load(1);
  for (int n = 1; n <= kBikes; ++n) EXPECT_EQ(Handler(n)->rb.get(), Body(n)) << n;
}

// --- Crashes ------------------------------------------------------------------------

TEST_F(PlayerTriggerHandlerTest, CrashesCostTwentyXPAtMostEverySixSecondsAndFailAtZero) {
  struct Hit {
    double after;  // seconds since the previous crash
    const char* tag;
  };
  struct Case {
    const char* label;
    int startXP;  // -1: never stored
    std::vector<Hit> crashes;
    int xpAfter;   // -1: still not stored
    int failures;  // LevelFailed calls, each running its sequence
    int zeroLines;
  };
  // Taking the last XP, or crashing at 0 outside the cooldown, calls LevelFailed twice and logs
  // one line. A crash at 0 within the cooldown calls it once. The row with three such crashes
  // therefore gives 2 + 1 + 2 = 5 failures and 3 lines. With 10 XP the penalty of 20 isn't taken
  // and nothing fails. All starting values are below 200, so the XP that LevelFailed itself takes
  // never enters the sums.
  const Case cases[] = {
      {"three crashes 7 s apart from 60 XP", 60, {{0, "Vehicle"}, {7, "Building"}, {7, "Vehicle"}}, 0, 2, 1},
      {"two crashes within 6 s", 60, {{0, "Vehicle"}, {3, "Building"}}, 40, 0, 0},
      {"a crash just after the cooldown", 60, {{0, "Vehicle"}, {6.2, "Vehicle"}}, 20, 0, 0},
      {"XP below the penalty", 10, {{0, "Building"}}, 10, 0, 0},
      {"a crash at 0 XP", 0, {{0, "Vehicle"}}, 0, 2, 1},
      {"every crash at 0 XP fails again", 20, {{0, "Vehicle"}, {1, "Vehicle"}, {8, "Building"}}, 0, 5, 3},
      {"XP never stored counts as 50 here", -1, {{0, "Vehicle"}}, -1, 0, 0},
      {"other tags", 60, {{0, "Wall"}, {0, "Vehicleee"}, {0, "Player"}, {0, "vehicle"}}, 60, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::PlayerPrefs::DeleteAll();
    if (c.startXP >= 0) SetInt(PrefKeys::kTotalXP, c.startXP);
    log->Clear();
    Load(1);
    for (const Hit& crash : c.crashes) {
      // The wait comes before the crash, so each entry's time is measured from the crash before
      // it.
      RunUnfrozen(crash.after);
      Crash(crash.tag);
    }
    // Gives the last failure its full two seconds, after which the failed screen is up.
    RunUnfrozen(2.5);
    EXPECT_EQ(XP(), c.xpAfter);
    EXPECT_EQ(EndClipsPlayed(), c.failures);
    EXPECT_EQ(failScreen->activeSelf(), c.failures > 0);
    EXPECT_EQ(LogCount("Experience is oo"), c.zeroLines);
  }
}

// At half speed the first 10 seconds count as 5, which is inside the six-second cooldown, so the
// second crash is free. Another 2.5 seconds add 1.25, making 6.25, and the third crash costs 20
// again: 100, 80, 60.
TEST_F(PlayerTriggerHandlerTest, ThePenaltyCooldownCountsGameTime) {
  SetInt(PrefKeys::kTotalXP, 100);
  Load(1);
  Crash("Vehicle");
  engine::Time::SetTimeScale(0.5);
  Run(10);  // 5 s of game time
  Crash("Vehicle");
  EXPECT_EQ(XP(), 80);
  Run(2.5);
  Crash("Vehicle");
  EXPECT_EQ(XP(), 60);
}

// --- Hurdles ------------------------------------------------------------------------

TEST_F(PlayerTriggerHandlerTest, AHurdleFailsTheLevelOnceAndCostsTwentyXP) {
  struct Case {
    const char* label;
    int startXP;
    bool crashFirst;
    int hurdles;
    bool crashAfter;  // 7 s after the hurdle
    int xpAfter;
    int failures;
  };
  // A hurdle shares the crash cooldown: right after a crash it takes no further XP, so 60 only
  // drops to 40, but it still fails the level. Taking the last 20 XP fails it twice, once for the
  // hurdle and once for reaching 0.
  const Case cases[] = {
      {"one hurdle", 60, false, 1, false, 40, 1},
      {"the same hurdle twice", 60, false, 2, false, 40, 1},
      {"right after a crash", 60, true, 1, false, 40, 1},
      {"crashes after a hurdle cost nothing", 60, false, 1, true, 40, 1},
      {"a hurdle that takes the last XP", 20, false, 1, false, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::PlayerPrefs::DeleteAll();
    SetInt(PrefKeys::kTotalXP, c.startXP);
    log->Clear();
    Load(2);
    if (c.crashFirst) Crash("Vehicle");
    for (int k = 0; k < c.hurdles; ++k) Enter(Hurdle());
    EXPECT_TRUE(Handler()->once);
    if (c.crashAfter) {
      // Seven seconds are past the crash cooldown, so it must be the once flag that keeps this
      // crash from costing anything.
      RunUnfrozen(7);
      Crash("Building");
    }
    RunUnfrozen(2.5);
    EXPECT_EQ(XP(), c.xpAfter);
    EXPECT_EQ(EndClipsPlayed(), c.failures);
    EXPECT_EQ(LogCount("Level Failed"), 1);
    // The name is logged on every contact, even when the once flag keeps the second one from
    // failing the level again.
    EXPECT_EQ(LogCount("Hurdle Gameobject name is :Vehicleee"), c.hurdles);
  }
}

// --- The parking gauge ----------------------------------------------------------------

TEST_F(PlayerTriggerHandlerTest, TheGaugeFillsAHundredthPerStepToItsMark) {
  struct Case {
    const char* label;
    int volumeChild;  // of mission 1: 1 the customer, 2 the destination
    int steps;
    bool reached;
  };
  // Each step adds 0.01, but the marks differ: a customer is reached at 0.9, after 90 steps, and a
  // destination only at 1.0, after 100.
  const Case cases[] = {{"customer, 89 steps", 1, 89, false},
                        {"customer, 90 steps", 1, 90, true},
                        {"destination, 99 steps", 2, 99, false},
                        {"destination, 100 steps", 2, 100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Load(4);
    GameObject* volume = VolumeOf(Mission(1)->GetChild(c.volumeChild));
    Enter(volume);
    Stay(volume, c.steps);
    // No frame runs between the last step and this check, so the gauge still holds the sum. The
    // pick-up sequence sets it back to 0 only at its end.
    EXPECT_NEAR(Fill(), 0.01f * static_cast<float>(c.steps), 1e-4f);
    EXPECT_EQ(volume->activeSelf(), !c.reached);
    EXPECT_EQ(parking->activeSelf(), !c.reached);
    EXPECT_EQ(Handler()->customer.get(), c.reached ? Mission(1)->GetChild(c.volumeChild) : nullptr);
  }
}

// All volumes fill one gauge, and leaving a volume doesn't empty it. The 45 steps at the customer
// carry over, so after 54 at the destination it stands at 0.99 and one more step reaches the mark.
TEST_F(PlayerTriggerHandlerTest, LeavingAVolumeEarlyKeepsTheGaugeWhereItWas) {
  Load(4);
  GameObject* pickUp = VolumeOf(Mission(1)->GetChild(1));
  GameObject* dropOff = VolumeOf(Mission(1)->GetChild(2));
  Enter(pickUp);
  Stay(pickUp, 45);
  engine::ContactDispatch::Trigger(engine::ContactPhase::Exit, *pickUp->GetComponent<engine::Collider>(),
                                   *BikeCollider());
  Enter(dropOff);
  Stay(dropOff, 54);
  EXPECT_TRUE(dropOff->activeSelf());
  Stay(dropOff, 1);
  EXPECT_FALSE(dropOff->activeSelf()) << "45 + 55 hundredths";
  EXPECT_TRUE(pickUp->activeSelf());
}

TEST_F(PlayerTriggerHandlerTest, WithoutAParkingGaugeNothingIsEverPickedUpOrDelivered) {
  adjust = [this] { Handler()->parkingImg = nullptr; };
  Load(4);
  for (int child : {1, 2}) {
    GameObject* volume = VolumeOf(Mission(1)->GetChild(child));
    Enter(volume);
    // Three times the steps a destination needs, so the volumes stay because the gauge is missing
    // and not for want of time.
    Stay(volume, 300);
    EXPECT_TRUE(volume->activeSelf());
  }
  EXPECT_FALSE(parking->activeSelf());
  // Normally entering a customer's volume raises the drag to 50 straight away. Without a gauge
  // even this first step must not happen, or the bike would be held with no way to finish.
  EXPECT_FLOAT_EQ(Body()->drag, 0.05f);
  EXPECT_FALSE(Body()->isKinematic);
  EXPECT_EQ(Handler()->customer.get(), nullptr);
  // Eight seconds are longer than the seven of a full sequence, so one started unnoticed would
  // have ended by now.
  Run(8);
  EXPECT_EQ(LogCount("Level Completed"), 0);
}

TEST_F(PlayerTriggerHandlerTest, ReachingACustomerBrakesTheBikeAndCallsOffTheChase) {
  struct Case {
    int menuMode;
    bool chaseStays;
  };
  for (const Case c : {Case{1, true}, Case{3, false}, Case{4, false}}) {
    SCOPED_TRACE(c.menuMode);
    Load(c.menuMode);
    // A mission has its customer in its own layout, while the other modes take theirs from the
    // spawned customers.
    GameObject* customerFigure = c.menuMode == 4 ? Mission(1)->GetChild(1) : Customers()[0];
    Enter(VolumeOf(customerFigure));
    EXPECT_TRUE(parking->activeSelf());
    EXPECT_FLOAT_EQ(Body()->drag, 50.0f);
    EXPECT_EQ(chaseTemplate->activeSelf(), c.chaseStays);
  }
}

TEST_F(PlayerTriggerHandlerTest, ReachingADestinationOnlyShowsTheGauge) {
  Load(4);
  Enter(VolumeOf(Mission(1)->GetChild(2)));
  EXPECT_TRUE(parking->activeSelf());
  // Unlike a customer, a destination leaves the drag at its normal 0.05, so the player has to stop
  // the bike unaided.
  EXPECT_FLOAT_EQ(Body()->drag, 0.05f);
  EXPECT_TRUE(chaseTemplate->activeSelf());
}

// --- The pick-up --------------------------------------------------------------------

TEST_F(PlayerTriggerHandlerTest, ThePickUpSequenceStepByStep) {
  SetInt(PrefKeys::kTotalXP, 100);
  Load(4);
  GameObject* figure = Mission(1)->GetChild(1);
  GameObject* volume = VolumeOf(figure);
  GameObject* pose = volume->GetChild(0);
  // Copied before parking, because the pose belongs to the volume and the volume is destroyed in
  // the next frame.
  const engine::Vector3 handOver = pose->transform()->position();
  // A plain pointer would dangle after the volume is destroyed. The reference turns empty instead
  // and can be tested.
  engine::Ref<GameObject> volumeRef(volume);
  Park(volume);

  EXPECT_TRUE(blackout->activeSelf());
  ExpectNear(Bike(1)->transform()->position(), handOver, 1e-4f);
  // The drag rises in two stages: 50 on entering the volume and 1000 once the gauge has reached
  // its mark.
  EXPECT_FLOAT_EQ(Body()->drag, 1000.0f);
  EXPECT_EQ(Handler()->customer.get(), figure);
  EXPECT_FALSE(parking->activeSelf());
  EXPECT_FALSE(Part(4));
  EXPECT_FALSE(Part(11));
  EXPECT_TRUE(Part(13));
  EXPECT_TRUE(Part(14));
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(cityMap->activeSelf());
  EXPECT_TRUE(timer->stop);
  eng.Frame();
  EXPECT_FALSE(volumeRef) << "the volume is destroyed";
  // Switched off by hand so that finding it on again at seven seconds proves that the end of the
  // sequence shows it a second time.
  blackout->SetActive(false);

  GameObject* poses = figure->GetChild(0);
  Run(1.9);
  EXPECT_FALSE(poses->GetChild(1)->activeSelf());
  EXPECT_FALSE(poses->GetChild(6)->activeSelf());
  EXPECT_EQ(HornsPlayed(), 0);
  Run(0.2);
  EXPECT_TRUE(poses->GetChild(1)->activeSelf()) << "riding pillion on bike 1";
  EXPECT_FALSE(poses->GetChild(2)->activeSelf());
  EXPECT_TRUE(poses->GetChild(6)->activeSelf());
  EXPECT_TRUE(Receiving(figure));
  EXPECT_EQ(HornsPlayed(), 1);

  // This run ends at about 6.9 seconds and the next at 7.1, on either side of the sequence's end.
  // The first stage was bracketed the same way around 2 seconds.
  Run(4.8);
  EXPECT_TRUE(Part(13));
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_EQ(LogCount("Level Completed"), 0);
  Run(0.2);
  EXPECT_TRUE(Part(4));
  EXPECT_TRUE(Part(11));
  EXPECT_FALSE(Part(13));
  EXPECT_FALSE(Part(14));
  EXPECT_TRUE(blackout->activeSelf());
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(LogCount("Level Completed"), 1) << "a mission's pick-up completes it";
  EXPECT_EQ(XP(), 150);
  EXPECT_FALSE(controls->activeSelf()) << "shown, then hidden for the complete screen";
  EXPECT_TRUE(cityMap->activeSelf());
  Run(2.1);
  EXPECT_TRUE(completeScreen->activeSelf());
  // The XP come with the completion itself, but the coins are paid by the level controller two
  // seconds later, together with its screen.
  EXPECT_EQ(Coins(), 100);
}

TEST_F(PlayerTriggerHandlerTest, TheCustomerRidesInThePoseOfTheChosenBike) {
  struct Case {
    int selectedCar;
    int bike;  // the one the spawner shows
    int pose;
    int fallbackLines;
  };
  // The selected number picks both the bike and the rider's pose. Numbers with no bike, such as 0
  // and 9, fall back to bike 1 with pose 1 and log one line.
  const Case cases[] = {{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}, {0, 1, 1, 1}, {9, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selectedCar);
    SetInt(PrefKeys::kSelectedCar, c.selectedCar);
    log->Clear();
    Load(4);
    ASSERT_EQ(spawner->taxi.get(), Bike(c.bike));
    GameObject* figure = Mission(1)->GetChild(1);
    Park(VolumeOf(figure), c.bike);
    Run(2.1);
    GameObject* poses = figure->GetChild(0);
    for (int k = 0; k < scenes::kRiderPoseCount; ++k)
      EXPECT_EQ(poses->GetChild(k)->activeSelf(), k == c.pose || k == 6) << k;
    EXPECT_EQ(log->CountContaining("no rider pose"), c.fallbackLines);
  }
}

TEST_F(PlayerTriggerHandlerTest, WhatEachModeMakesOfAPickUp) {
  struct Case {
    const char* label;
    int menuMode;
    bool completes;
    int xpGained;
    bool coinsGained;
    bool nextCustomer;
    float drag;
    bool controlsShown;
  };
  // Only free ride gives the bike its normal drag of 0.05 back, because the ride goes on to a
  // destination. The others keep 1000 after the pick-up. The mission row shows no coins because
  // the controller pays two seconds after completion, later than this check.
  const Case cases[] = {
      {"free ride: next order", 1, false, 30, true, true, 0.05f, true},
      {"career: nothing more", 3, false, 0, false, false, 1000.0f, true},
      {"driving test: nothing more", 2, false, 0, false, false, 1000.0f, true},
      {"mission: complete", 4, true, 50, false, false, 1000.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::PlayerPrefs::DeleteAll();
    SetInt(PrefKeys::kTotalXP, 100);
    log->Clear();
    Load(c.menuMode);
    const size_t customers = Customers().size();
    GameObject* figure = LooseCustomer();
    Park(VolumeOf(figure));
    Run(7.1);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(LogCount("Level Completed"), c.completes ? 1 : 0);
    EXPECT_EQ(XP(), 100 + c.xpGained);
    if (c.coinsGained) {
      EXPECT_GE(Coins(), 50);
      EXPECT_LE(Coins(), 99);
    } else {
      EXPECT_EQ(Coins(), 0);
    }
    EXPECT_EQ(Customers().size(), customers + (c.nextCustomer ? 1 : 0));
    EXPECT_FLOAT_EQ(Body()->drag, c.drag);
    EXPECT_EQ(controls->activeSelf(), c.controlsShown);
    EXPECT_EQ(Fill(), 0.0f);
    if (c.menuMode == 1) {
      // Searching backwards from position 0 can only match at the very start, so this tests for a
      // prefix and leaves the place name open.
      EXPECT_EQ(ScreenText(objectiveScreen).rfind("Now Go to ", 0), 0u);
      EXPECT_TRUE(objectiveScreen->activeSelf());
    }
  }
}

TEST_F(PlayerTriggerHandlerTest, FreeRideRewardsVaryWithinTheirRange) {
  Load(1);
  int lowest = 1000, highest = 0;
  for (int k = 0; k < 25; ++k) {
    const int before = Coins();
    // Every ride needs a new customer, since the one picked up is hidden at the end of the
    // sequence.
    Park(VolumeOf(LooseCustomer()));
    Run(7.1);
    lowest = std::min(lowest, Coins() - before);
    highest = std::max(highest, Coins() - before);
  }
  EXPECT_GE(lowest, 50);
  EXPECT_LE(highest, 99);
  // One ride can't show that the reward varies. Twenty-five equal draws are next to impossible if
  // the values from 50 to 99 are equally likely.
  EXPECT_LT(lowest, highest);
}

// --- The drop-off -------------------------------------------------------------------

TEST_F(PlayerTriggerHandlerTest, TheDropOffSequenceStepByStep) {
  Load(1);
  GameObject* figure = LooseCustomer();
  figure->SetTag("ReachPoint");
  GameObject* volume = VolumeOf(figure);
  // The tag on the volume is what makes parking here a drop-off: the next test tags the volume
  // alone and gets the same sequence.
  volume->SetTag("ReachPoint");
  engine::Ref<GameObject> figureRef(figure);
  GameObject* pose = volume->GetChild(0);
  const engine::Vector3 handOver = pose->transform()->position();
  Park(volume);

  EXPECT_TRUE(blackout->activeSelf());
  ExpectNear(Bike(1)->transform()->position(), handOver, 1e-4f);
  // The drop-off holds the bike by making its body kinematic, where the pick-up uses a drag of
  // 1000.
  EXPECT_TRUE(Body()->isKinematic);
  EXPECT_EQ(Handler()->customer.get(), figure);
  EXPECT_FALSE(volume->activeSelf());
  EXPECT_FALSE(parking->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(cityMap->activeSelf());
  blackout->SetActive(false);

  Run(1.9);
  EXPECT_TRUE(Part(4));
  EXPECT_FALSE(Part(12));
  EXPECT_FALSE(figure->GetChild(2)->activeSelf());
  Run(0.2);
  EXPECT_FALSE(Part(4));
  EXPECT_FALSE(Part(11));
  EXPECT_TRUE(Part(12));
  EXPECT_TRUE(figure->GetChild(2)->activeSelf()) << "the pizza in the customer's hands";
  EXPECT_TRUE(figure->GetChild(4)->activeSelf()) << "the cash";
  EXPECT_EQ(HornsPlayed(), 1);

  Run(4.8);
  EXPECT_TRUE(Part(12));
  Run(0.2);
  EXPECT_TRUE(Part(4));
  EXPECT_TRUE(Part(11));
  EXPECT_FALSE(Part(12));
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(cityMap->activeSelf());
  EXPECT_TRUE(blackout->activeSelf());
  EXPECT_FALSE(figureRef) << "destroyed at once";
  EXPECT_TRUE(Body()->isKinematic) << "nothing here lets the bike go";
}

TEST_F(PlayerTriggerHandlerTest, WhatFreeRideAndCareerMakeOfADropOff) {
  struct Case {
    int menuMode;
    int xpGained;
  };
  for (const Case c : {Case{1, 30}, Case{3, 50}}) {
    SCOPED_TRACE(c.menuMode);
    engine::PlayerPrefs::DeleteAll();
    SetInt(PrefKeys::kTotalXP, 100);
    Load(c.menuMode);
    const size_t customers = Customers().size();
    GameObject* figure = LooseCustomer();
    VolumeOf(figure)->SetTag("ReachPoint");
    // Hidden first so that its return can be timed: still off at 7.1 seconds and on at 8.1.
    objectiveScreen->SetActive(false);
    Park(VolumeOf(figure));
    Run(7.1);
    EXPECT_EQ(XP(), 100 + c.xpGained);
    EXPECT_GE(Coins(), 50);
    EXPECT_LE(Coins(), 99);
    EXPECT_EQ(Customers().size(), customers + 1);
    EXPECT_FALSE(objectiveScreen->activeSelf());
    Run(1.0);
    ASSERT_TRUE(objectiveScreen->activeSelf()) << "the thank-you a second later";
    const std::string text = ScreenText(objectiveScreen);
    const auto& lines = GameConstants::completeTour;
    // The shown text is one of the thank-you lines with a full stop added, so the last character
    // is cut off before the search.
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), text.substr(0, text.size() - 1)) != lines.end()) << text;
    EXPECT_EQ(text.back(), '.');
    EXPECT_EQ(LogCount("Level Completed"), 0);
  }
}

TEST_F(PlayerTriggerHandlerTest, ATwoCustomerMissionCompletesAtItsSecondDropOff) {
  SetInt(PrefKeys::kSelectedMission, kTwoCustomerMission);
  SetInt(PrefKeys::kTotalXP, 100);
  Load(4);
  GameObject* layout = Mission(kTwoCustomerMission);
  ASSERT_EQ(spawner->missionCustomers, 2);
  GameObject* firstCustomer = layout->GetChild(1);
  GameObject* secondDestination = layout->GetChild(4);
  // Hiding the first customer by hand imitates a finished pick-up without running one, so the
  // later check can see the drop-off show it again.
  firstCustomer->SetActive(false);  // as if picked up already

  Park(VolumeOf(layout->GetChild(2)));
  Run(7.1);
  // Each drop-off takes one from the count, and only reaching 0 completes the mission. The first
  // therefore gives no XP and resumes the countdown that parking had stopped.
  EXPECT_EQ(spawner->missionCustomers, 1);
  EXPECT_EQ(LogCount("In Resume Timer"), 1);
  EXPECT_FALSE(timer->stop) << "the countdown runs on";
  EXPECT_TRUE(firstCustomer->activeSelf()) << "the layout's first customer shown again";
  EXPECT_EQ(LogCount("Level Completed"), 0);
  EXPECT_EQ(XP(), 100);

  Park(VolumeOf(secondDestination));
  Run(7.1);
  EXPECT_EQ(spawner->missionCustomers, 0);
  EXPECT_EQ(LogCount("Level Completed"), 1);
  EXPECT_EQ(XP(), 150);
  Run(2.1);
  EXPECT_TRUE(completeScreen->activeSelf());
  // These coins are the controller's pay for the mission, which arrives two seconds after the
  // completion.
  EXPECT_EQ(Coins(), 200);
}

TEST_F(PlayerTriggerHandlerTest, ADrivingTestCompletesAtItsDestinationAtOnce) {
  for (int test = 1; test <= 3; ++test) {
    SCOPED_TRACE(test);
    engine::PlayerPrefs::DeleteAll();
    SetInt(PrefKeys::kSelectedDrivingTest, test);
    SetInt(PrefKeys::kTotalXP, 100);
    log->Clear();
    Load(2);
    GameObject* destination = Destination(test);
    Park(destination);
    ExpectAt(destination->GetChild(0));
    EXPECT_TRUE(Body()->isKinematic);
    // No time has passed since parking: the completion, 50 XP and 100 coins are granted in the
    // same step, without the seven-second sequence of the other modes.
    EXPECT_EQ(LogCount("Level Completed"), 1);
    EXPECT_EQ(XP(), 150);
    EXPECT_EQ(Coins(), 100);
    // At 2.1 seconds a drop-off sequence would have shown part 12 and sounded the horn, so this is
    // the moment to prove that none is running.
    Run(2.1);
    EXPECT_FALSE(Part(12)) << "no drop-off sequence in a driving test";
    EXPECT_EQ(HornsPlayed(), 0);
    Run(2.8);
    EXPECT_EQ(Coins(), 100);
    Run(0.2);
    // The controller adds 100 coins per test number to the 100 already granted, so test 3 ends at
    // 400. The runs stop at 4.9 and 5.1 seconds to bracket the payment.
    EXPECT_EQ(Coins(), 100 + 100 * test) << "the controller's coins 5 seconds later";
  }
}

// --- Traffic delay --------------------------------------------------------------------

TEST_F(PlayerTriggerHandlerTest, TheTrafficDelayHoldsTheRulesOffForFifteenSeconds) {
  SetInt(PrefKeys::kTotalXP, 100);
  Load(1);
  GameObject* car = GameObject::Create("Car");
  auto* mover = car->AddComponent<engine::PathMover>();
  // Disabled and stopped beforehand, so that both the enabling and the restart seen at the end are
  // the work of the coroutine.
  mover->SetEnabled(false);
  mover->Stop();
  Handler()->StartCoroutine(Handler()->Delaytraffic(car));
  // No frame has run yet, so the coroutine must set the flag before its first wait. It is the same
  // flag a hurdle sets, which is why crashes cost nothing while it holds.
  EXPECT_TRUE(Handler()->once);
  Crash("Vehicle");
  // This is the first crash of the level, so no cooldown is running and only the flag can have
  // spared the 20 XP.
  EXPECT_EQ(XP(), 100) << "no penalty meanwhile";
  Run(14.9);
  EXPECT_TRUE(Handler()->once);
  EXPECT_FALSE(mover->enabled());
  Run(0.2);
  EXPECT_FALSE(Handler()->once);
  EXPECT_TRUE(mover->enabled());
  EXPECT_FALSE(mover->stopped());
}

}  // namespace
}  // namespace spawn_test
