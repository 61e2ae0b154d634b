// The spawner: the chosen bike, the mission and driving-test layouts, free and
// career customers at random spawn points, the order texts, and what a damaged
// save's numbers fall back to.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "SpawnHandlerTestLevel.h"
#include "gameplay/pizzaboxoff.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "support/VectorExpect.h"

namespace spawn_test {
namespace {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;
using testing_support::ExpectNear;

// Tests set SetInt, withController, spawnPointCount or adjust first and call Load afterwards,
// because these decide what the spawner finds when the level starts. Load takes the game mode: in
// the tests below, 1 is free ride, 2 the driving tests, 3 career and 4 missions.
class SpawnHandlerTest : public TestLevel {
 protected:
  void ExpectPoseOf(const GameObject* object, const GameObject* pose) {
    ExpectNear(object->transform()->position(), pose->transform()->position(), 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // above 0.9999 allows a difference of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(object->transform()->rotation(), pose->transform()->rotation())), 0.9999f);
  }
  // The customer spawn points are the children of the spawner's own object, so spawner->R can be
  // used as the child index.
  GameObject* SpawnPoint(int index) const { return spawner->gameObject()->GetChild(index); }
  // The copy spawned last (the others may still stand).
  GameObject* NewestCustomer() const {
    auto all = Customers();
    // Depends on Customers() listing the copies in the order they were made; gives null when there
    // are none.
    return all.empty() ? nullptr : all.back();
  }
  int Fallbacks(const std::string& what) const { return log->CountContaining("SpawnHandler: no " + what); }
};

TEST_F(SpawnHandlerTest, CreationFreezesTimeUntilTheControllerSetsItBack) {
  // Has to be set before Load; with a controller in the level, time would be running again by the
  // time it is checked.
  withController = false;
  Load(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(SpawnHandlerTest, TheControllerSetUpAfterTheSpawnerLeavesTimeRunning) {
  Load(1);
  eng.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Bikes are numbered from 1. A number that was never saved quietly gives bike 1, while a stored 0,
// -2 or 9 gives the same bike but logs one fallback line.
TEST_F(SpawnHandlerTest, TheSavedBikeNumberPicksTheBikeAndADamagedOneTheFirst) {
  struct Case {
    const char* label;
    bool stored;
    int selectedCar;
    int expectedBike;
    int fallbackLines;
  };
  const Case cases[] = {{"unset", false, 0, 1, 0}, {"bike 1", true, 1, 1, 0},    {"bike 3", true, 3, 3, 0},
                        {"zero", true, 0, 1, 1},   {"negative", true, -2, 1, 1}, {"past the garage", true, 9, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::PlayerPrefs::DeleteAll();
    if (c.stored) SetInt(PrefKeys::kSelectedCar, c.selectedCar);
    log->Clear();
    Load(1);
    EXPECT_EQ(spawner->taxi.get(), Bike(c.expectedBike));
    EXPECT_EQ(Fallbacks("bike"), c.fallbackLines);
  }
}

TEST_F(SpawnHandlerTest, AMissingFirstBikeFallsBackToTheNextOne) {
  SetInt(PrefKeys::kSelectedCar, 7);
  // The first entry of all_Taxis is Bike(1), so emptying it means the fallback for the unusable
  // number 7 has to pass over the gap and take Bike(2).
  adjust = [this] { spawner->all_Taxis[0] = nullptr; };
  Load(1);
  EXPECT_EQ(spawner->taxi.get(), Bike(2));
}

TEST_F(SpawnHandlerTest, FreeRidePlacesTheBikeAndTheFirstCustomer) {
  Load(1);
  // The start point isn't known beforehand, so the one at the bike's position is looked up. If
  // none matches, start stays at the first child and the pose check fails on the position.
  const GameObject* start = taxiPoints->GetChild(0);
  for (const GameObject* point : taxiPoints->children())
    if (point->transform()->position() == spawner->taxi->transform()->position()) start = point;
  ExpectPoseOf(spawner->taxi.get(), start);
  EXPECT_TRUE(spawner->taxi->activeSelf());

  ASSERT_EQ(Customers().size(), 1u);
  GameObject* copy = Customers()[0];
  EXPECT_TRUE(SpawnPoint(spawner->R)->activeSelf());
  ExpectPoseOf(copy, SpawnPoint(spawner->R));
  // The index is kept outside the spawner as well, since the next spawn compares its draw with it
  // to avoid the same point.
  EXPECT_EQ(GameConstants::currentSpawnPoint, spawner->R);
  EXPECT_GE(spawner->C, 0);
  EXPECT_LT(spawner->C, static_cast<int>(spawner->characters.size()));
  EXPECT_FALSE(copy->GetComponent<pizzaboxoff>() == nullptr) << "a copy of a template with its box swap";
}

TEST_F(SpawnHandlerTest, TheGuideArrowTurnsToTheNewCustomerTwoSecondsLater) {
  struct Case {
    const char* label;
    bool withBoxSwap;
  };
  for (const Case c : {Case{"template with pizzaboxoff", true}, Case{"template without", false}}) {
    SCOPED_TRACE(c.label);
    engine::Transform* before = nullptr;
    adjust = [&] {
      before = GameObject::Create("EarlierTarget")->transform();
      guide->target = before;
      // A figure without pizzaboxoff offers the arrow no parking point, so the arrow must keep its
      // earlier target.
      if (!c.withBoxSwap)
        spawner->characters = {scenes::BuildCustomerFigure(templates, "Plain", "Customer",
                                                           scenes::CustomerSite::AtFigure({}, kLaneWidth), {})};
    };
    Load(1);
    // 1.9 s and then 0.2 s more bracket the two-second wait: the arrow is unchanged at 1.9 s and
    // turned by 2.1 s.
    Run(1.9);
    EXPECT_EQ(guide->target.get(), before);
    Run(0.2);
    const pizzaboxoff* swap = NewestCustomer()->GetComponent<pizzaboxoff>();
    // swap is null for the plain figure, so it may be read only in the case that has the box swap.
    engine::Transform* expected = c.withBoxSwap ? swap->PakingPt.get() : before;
    EXPECT_EQ(guide->target.get(), expected);
    if (c.withBoxSwap) {
      EXPECT_EQ(expected->gameObject()->parent(), VolumeOf(NewestCustomer()));
    }
  }
}

// The draws, in order: the point, the template, and (only when the point is
// the last one used) the point once more.
TEST_F(SpawnHandlerTest, ASpawnPointIsNotUsedTwiceInARowUnlessTheRedrawRepeatsIt) {
  Load(1);
  const int points = spawnPointCount;
  const int figures = static_cast<int>(spawner->characters.size());
  int repeatedByRedraw = 0, redrawn = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    // Draws the numbers ahead of the spawner from the same seed. The reseeding before
    // SpawnCharacter replays them, so the order here must match the spawner's: point, template,
    // point. The third draw does no harm when the spawner doesn't need it.
    engine::Random::InitState(seed);
    const int first = engine::Random::Range(0, points);
    const int figure = engine::Random::Range(0, figures);
    const int second = engine::Random::Range(0, points);
    for (bool lastWasFirst : {false, true}) {
      // Forces both branches from one seed. If the first draw is 2 of 4 points, a last point of 2
      // demands the redraw and a last point of 3 lets 2 stand.
      GameConstants::currentSpawnPoint = lastWasFirst ? first : (first + 1) % points;
      // All points are hidden first, so an active first point must come from this spawn and not
      // from an earlier seed.
      for (GameObject* point : spawner->gameObject()->children()) point->SetActive(false);
      engine::Random::InitState(seed);
      spawner->SpawnCharacter();
      const int expected = lastWasFirst ? second : first;
      EXPECT_EQ(spawner->R, expected);
      EXPECT_EQ(spawner->C, figure);
      EXPECT_TRUE(SpawnPoint(first)->activeSelf()) << "the first draw's point stays active";
      ExpectPoseOf(NewestCustomer(), SpawnPoint(expected));
      EXPECT_EQ(GameConstants::currentSpawnPoint, expected);
      if (lastWasFirst) {
        ++redrawn;
        // The redraw happens once and isn't checked against the last point again, so it can land
        // on the same point.
        if (second == first) ++repeatedByRedraw;
      }
    }
  }
  // One of the two passes per seed forces a redraw, which makes 60 for 60 seeds. The two checks
  // after it make sure the seeds cover both a repeat and a fresh point.
  EXPECT_EQ(redrawn, 60);
  EXPECT_GT(repeatedByRedraw, 0) << "some seed repeats the point on the redraw";
  EXPECT_LT(repeatedByRedraw, 60);
}

TEST_F(SpawnHandlerTest, SpawnChrPointOffHidesTheCurrentSpawnPoint) {
  Load(1);
  ASSERT_TRUE(SpawnPoint(spawner->R)->activeSelf());
  spawner->SpawnChrPointOff();
  EXPECT_FALSE(SpawnPoint(spawner->R)->activeSelf());
}

TEST_F(SpawnHandlerTest, CareerRestartsTheCountdownAtEveryCustomer) {
  Load(3);
  EXPECT_EQ(LogCount("Timer Start ho gya"), 1);
  std::set<int> times;
  for (int k = 0; k < 40; ++k) {
    spawner->SpawnCharacter();
    const float seconds = timer->timeVal;
    // Truncating must change nothing: 45.0 passes, 45.5 would be cut to 45 and fail. No frame runs
    // between the spawn and this read, so the countdown hasn't yet taken anything off.
    EXPECT_EQ(seconds, static_cast<float>(static_cast<int>(seconds))) << "whole seconds";
    EXPECT_GE(seconds, 45.0f);
    EXPECT_LE(seconds, 119.0f);
    EXPECT_FALSE(timer->stop);
    times.insert(static_cast<int>(seconds));
  }
  EXPECT_GT(times.size(), 10u) << "a new random time each customer";
  // One line from the customer placed by Load and one for each of the 40 spawned here.
  EXPECT_EQ(LogCount("Timer Start ho gya"), 41);
}

TEST_F(SpawnHandlerTest, FreeRideStartsNoCountdown) {
  Load(1);
  EXPECT_EQ(LogCount("Timer Start ho gya"), 0);
  EXPECT_TRUE(timer->stop);
}

TEST_F(SpawnHandlerTest, OrderTextsNameAWomanOrAManByTheTemplateIndex) {
  // With a single entry in each list the random pick has only one outcome, so the full texts can
  // be compared.
  GameConstants::femaleNames = {"Fiona"};
  GameConstants::maleNames = {"Marco"};
  GameConstants::placesNames = {"Elm Street"};
  struct Case {
    int C;
    const char* orderName;   // NewOrderAlert: women are templates 0 to 2
    const char* objectName;  // SpawnCube: women are templates 0 and 1
  };
  // Template 2 is the row that tells the two rules apart: the order text counts it among the
  // women, the objective text among the men.
  const Case cases[] = {{0, "Fiona", "Fiona"},
                        {1, "Fiona", "Fiona"},
                        {2, "Fiona", "Marco"},
                        {3, "Marco", "Marco"},
                        {5, "Marco", "Marco"}};
  Load(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.C);
    spawner->C = c.C;
    spawner->FreeModeStartScene();
    EXPECT_EQ(ScreenText(orderScreen), std::string("HI! Dave ") + c.orderName +
                                           ".Is Waiting For Ordered Pizza Please Go & Deliver a Pizza to Elm Street. "
                                           "Be A Good Pizza Boy");
    EXPECT_TRUE(orderScreen->activeSelf());
    spawner->SpawnCube();
    EXPECT_EQ(ScreenText(objectiveScreen),
              std::string("Now Go to ") + c.objectName + " Home And Deliver a Pizza to Elm Street.");
    EXPECT_TRUE(objectiveScreen->activeSelf());
  }
}

TEST_F(SpawnHandlerTest, OrderTextsPickFreshNamesAndPlacesEachTime) {
  Load(1);
  std::set<std::string> texts;
  for (int k = 0; k < 30; ++k) {
    spawner->SpawnCube();
    texts.insert(ScreenText(objectiveScreen));
  }
  // Names and places are drawn at random and may repeat, so the test asks for more than 5
  // different texts out of 30, not for 30.
  EXPECT_GT(texts.size(), 5u);
}

TEST_F(SpawnHandlerTest, CareerOrdersRestartTheCountdownAt45To80Seconds) {
  Load(3);
  std::set<int> times;
  for (int k = 0; k < 40; ++k) {
    // Even rounds use SpawnCube and odd ones NewOrderAlert, so both are held to the 45 to 80
    // range, which is narrower than the 45 to 119 of a newly spawned customer.
    k % 2 ? spawner->NewOrderAlert() : spawner->SpawnCube();
    EXPECT_GE(timer->timeVal, 45.0f);
    EXPECT_LE(timer->timeVal, 80.0f);
    times.insert(static_cast<int>(timer->timeVal));
  }
  EXPECT_GT(times.size(), 5u);
}

// Mission numbers count from 1, and the first child of a layout is the bike's starting pose.
// Mission 19 is the highest tried here; 20 and above are replaced by a random layout in the next
// test.
TEST_F(SpawnHandlerTest, AMissionActivatesItsLayoutPlacesTheBikeAndCountsItsCustomers) {
  struct Case {
    int mission;
    float seconds;
    int customers;
  };
  for (const Case c : {Case{1, 100, 1}, Case{kTwoCustomerMission, 120, 2}, Case{19, 210, 1}}) {
    SCOPED_TRACE(c.mission);
    SetInt(PrefKeys::kSelectedMission, c.mission);
    log->Clear();
    Load(4);
    GameObject* layout = Mission(c.mission);
    EXPECT_TRUE(layout->activeSelf());
    for (int other = 1; other <= kMissions; ++other) {
      if (other == c.mission) continue;
      EXPECT_FALSE(Mission(other)->activeSelf()) << other;
    }
    ExpectPoseOf(spawner->taxi.get(), layout->GetChild(0));
    EXPECT_EQ(spawner->missionCustomers, c.customers);
    EXPECT_EQ(spawner->missionCubes, c.customers);
    EXPECT_NEAR(timer->timeVal, c.seconds, 0.05f);
    EXPECT_FALSE(timer->stop);
    EXPECT_EQ(LogCount("SelectedMissionPlayerPrefs Value===" + std::to_string(c.mission)), 1);
    EXPECT_EQ(LogCount("In Start Timer"), 1);
  }
}

// The layout and the time come from different numbers. Mission 20 is replaced by a layout from 5
// to 17 but still gets 170 s; 30 has no time of its own, so it falls back to 100 s and logs that
// once.
TEST_F(SpawnHandlerTest, MissionsFromTwentyOnPlayARandomLayoutWithThePassedNumbersTime) {
  struct Case {
    int mission;
    float seconds;
    int timeFallbacks;
  };
  std::set<int> played;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    for (const Case c : {Case{20, 170, 0}, Case{21, 220, 0}, Case{30, 100, 1}}) {
      SCOPED_TRACE(testing::Message() << "mission " << c.mission << " seed " << seed);
      // Must be saved again before every Load, because loading overwrites the saved number with
      // the replacement.
      SetInt(PrefKeys::kSelectedMission, c.mission);
      log->Clear();
      // Seeded right before Load, so each pass starts from a known point; the different seeds are
      // what spread the layouts counted at the end.
      engine::Random::InitState(seed);
      Load(4);
      const int replaced = GetInt(PrefKeys::kSelectedMission, 0);
      EXPECT_GE(replaced, 5);
      EXPECT_LE(replaced, 17);
      EXPECT_EQ(level->selectedMissionPlayerPrefs, replaced);
      EXPECT_TRUE(Mission(replaced)->activeSelf());
      ExpectPoseOf(spawner->taxi.get(), Mission(replaced)->GetChild(0));
      EXPECT_NEAR(timer->timeVal, c.seconds, 0.05f);
      EXPECT_EQ(Fallbacks("mission time"), c.timeFallbacks);
      EXPECT_EQ(LogCount("SelectedMissionPlayerPrefs Value===" + std::to_string(replaced)), 1);
      played.insert(replaced);
    }
  }
  EXPECT_GT(played.size(), 4u);
}

// Layout and time are looked up separately, so each logs its own fallback line. The 100 s are the
// same as mission 1's.
TEST_F(SpawnHandlerTest, ADamagedMissionNumberPlaysTheFirstLayoutWithOneLogLine) {
  struct Case {
    const char* label;
    int mission;
    float seconds;
  };
  for (const Case c : {Case{"zero", 0, 100}, Case{"negative", -4, 100}}) {
    SCOPED_TRACE(c.label);
    SetInt(PrefKeys::kSelectedMission, c.mission);
    log->Clear();
    Load(4);
    EXPECT_TRUE(Mission(1)->activeSelf());
    ExpectPoseOf(spawner->taxi.get(), Mission(1)->GetChild(0));
    EXPECT_EQ(spawner->missionCustomers, 1);
    EXPECT_NEAR(timer->timeVal, c.seconds, 0.05f);
    EXPECT_EQ(Fallbacks("mission layout"), 1);
    EXPECT_EQ(Fallbacks("mission time"), 1);
  }
}

TEST_F(SpawnHandlerTest, AShortMissionListFallsBackToItsFirstLayout) {
  SetInt(PrefKeys::kSelectedMission, 7);
  // Cut to three layouts, the list no longer reaches mission 7, but the time doesn't depend on the
  // list and stays 210 s.
  adjust = [this] { spawner->missions.resize(3); };
  Load(4);
  EXPECT_TRUE(Mission(1)->activeSelf());
  EXPECT_NEAR(timer->timeVal, 210, 0.05f) << "the time is still mission 7's";
  EXPECT_EQ(Fallbacks("mission layout"), 1);
}

TEST_F(SpawnHandlerTest, NoMissionLayoutsAtAllLeavesTheBikeWhereItIs) {
  adjust = [this] { spawner->missions.clear(); };
  Load(4);
  EXPECT_EQ(spawner->missionCustomers, 0);
  EXPECT_EQ(log->CountContaining("SpawnHandler: no mission layout at all"), 1);
}

// Tests count from 1 and objectives from 0, so test 3 plays course 3 with objective entry 2. The
// numbers 0 and 7 match no course: they play course 1 with entry 0 and log two fallback lines.
TEST_F(SpawnHandlerTest, ADrivingTestActivatesItsCourseAndShowsItsObjective) {
  struct Case {
    int test;
    int course;
    int objective;  // entry of drivingtestObjective
    int fallbacks;
  };
  const Case cases[] = {{1, 1, 0, 0}, {2, 2, 1, 0}, {3, 3, 2, 0}, {0, 1, 0, 2}, {7, 1, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.test);
    SetInt(PrefKeys::kSelectedDrivingTest, c.test);
    log->Clear();
    Load(2);
    EXPECT_TRUE(Course(c.course)->activeSelf());
    ExpectPoseOf(spawner->taxi.get(), Course(c.course)->GetChild(0));
    EXPECT_EQ(ScreenText(objectiveScreen), GameConstants::drivingtestObjective[static_cast<size_t>(c.objective)]);
    EXPECT_TRUE(objectiveScreen->activeSelf());
    EXPECT_TRUE(timer->stop) << "driving tests have no countdown";
    EXPECT_EQ(log->CountContaining("SpawnHandler: no driving test"), c.fallbacks);
    EXPECT_TRUE(Customers().empty());
  }
}

TEST_F(SpawnHandlerTest, MissingSceneContentIsLoggedAndSkipped) {
  struct Case {
    const char* label;
    int spawnPoints;
    bool templates;
    bool startPoints;
    const char* logged;
  };
  const Case cases[] = {{"no customer spawn points", 0, true, true, "no customer spawn points"},
                        {"no customer templates", 4, false, true, "no customer template"},
                        {"no bike start points", 4, true, false, "no start points for the bike"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    log->Clear();
    spawnPointCount = c.spawnPoints;
    adjust = [&] {
      if (!c.templates) spawner->characters.clear();
      if (!c.startPoints) spawner->taxiSpawnPoints = nullptr;
    };
    Load(1);
    EXPECT_EQ(log->CountContaining(c.logged), 1);
    // Compares two truths: with start points the bike has left the origin, without them it is
    // still there. This needs start points that don't lie at the origin themselves.
    EXPECT_EQ(spawner->taxi->transform()->position() != Vector3(0, 0, 0), c.startPoints);
    // A customer needs both a point and a template; missing start points for the bike don't
    // prevent the spawn.
    EXPECT_EQ(Customers().size(), c.spawnPoints > 0 && c.templates ? 1u : 0u);
  }
}

TEST_F(SpawnHandlerTest, Delay1WaitsThreeSecondsAndChangesNothing) {
  Load(1);
  const int customers = static_cast<int>(Customers().size());
  spawner->StartCoroutine(spawner->Delay1());
  // Half a second more than the wait, so the coroutine has finished before the customers are
  // counted again.
  Run(3.5);
  EXPECT_EQ(static_cast<int>(Customers().size()), customers);
}

}  // namespace
}  // namespace spawn_test
