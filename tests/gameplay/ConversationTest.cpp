// The telephone order that opens a mission, the objective and order screens,
// the rate prompt, and the scene arrays indexed by mission and line numbers.
#include <gtest/gtest.h>

#include "GamePlayScriptFixture.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/returnTaget.h"
#include "platform/kits/MotorbikeController.h"
#include "support/VectorExpect.h"

namespace gameplay_test {
namespace {

// The telephone tests build a mission start, then either let the call play out or cut it short
// with OkGotIt, and read the labels, cameras and sound tables that are left behind. StartMission
// saves the mission number, builds the scene and runs the frame that wakes it; Seconds then moves
// game time on. The value here is a full call: 2 s of lead-in and 11 lines of 4 s make 46 s. The
// later tests use the plain fixture, without callers or a spawner, for the objective screens and
// the rate prompt.
constexpr double kConversationSeconds = 2 + 11 * 4;

// Adds callers and a spawner to the base scene, so the end of a call has a start point for the
// bike and a mission target for its arrow. The pointers refer to objects of the engine that was
// current when they were made; a test that loops with a local engine must call StartMission again
// before using them.
class ConversationTest : public GamePlayLevelTest {
 protected:
  // A mission start with callers for missions 1..callerCount; the spawner is
  // not woken (its own set-up is another suite's), only its fields are used.
  void StartMission(int mission, int callerCount = 12) {
    // The number must be saved and the callers and spawner attached before the first frame,
    // because that frame wakes the scene and the call begins. Build goes before the other two
    // builders since it creates the level they write to.
    engine::PlayerPrefs::SetInt("SelectedMission", mission);
    Build(kMissionMenu);
    BuildCallers(callerCount);
    BuildSpawner();
    Frames(1);
  }
  void BuildSpawner() {
    // A looping test builds a new spawner per case, so the old targets are dropped to keep
    // targets[m - 1] in step with the newest layouts.
    targets.clear();
    GameObject* holder = Make("spawner", nullptr, false);
    spawner = holder->AddComponent<SpawnHandler>();
    level->spawnhandler = spawner;
    bike = Make("bike");
    bikeControl = bike->AddComponent<engine::MotorbikeController>();
    spawner->taxi = bike;
    GameObject* starts = Make("start points");
    // The ride tests look for the bike at exactly this point, to see that it was moved here.
    Make("start", starts)->transform()->SetPosition({40, 0, 7});
    spawner->taxiSpawnPoints = starts;
    spawner->missions.push_back(nullptr);  // entry 0 is no mission
    // There are five layouts against the usual twelve callers. Mission 6 therefore has a caller at
    // index 5 but no layout, which shows that the two lookups fall back separately.
    for (int m = 1; m <= 5; ++m) {
      GameObject* layout = Make("mission " + std::to_string(m), nullptr, false);
      targets.push_back(Make("target " + std::to_string(m), layout)->transform());
      layout->AddComponent<returnTaget>()->Target = targets.back();
      spawner->missions.push_back(layout);
    }
  }
  // Music started with the gameplay clip: one per OkGotIt.
  static int GotIts(const std::shared_ptr<engine::AudioClip>& clip) { return Played(Sounds::musicAudio.get(), clip); }

  SpawnHandler* spawner = nullptr;
  GameObject* bike = nullptr;
  engine::MotorbikeController* bikeControl = nullptr;
  std::vector<engine::Transform*> targets;  // targets[m - 1] for mission m
};

TEST_F(ConversationTest, LinesComeTwoSecondsInThenEveryFourSeconds) {
  StartMission(3);
  const auto& lines = GameConstants::conversation;
  // Stops the test on a different count, because the loop also uses the line number as an index
  // into the 11 voice clips.
  ASSERT_EQ(lines.size(), 11u);
  Seconds(1.9);
  EXPECT_EQ(dialogText->text, "");
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    Seconds(0.2);  // just after the line's moment
    EXPECT_EQ(dialogText->text, lines[i]);
    EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), level->TalkingMale[i]), 1);
    if (i + 1 < lines.size()) Seconds(3.8);
  }
  EXPECT_FALSE(bikeCamera->activeSelf());
  EXPECT_FALSE(level->isskip);
  Seconds(3.8);  // 45.9 s
  EXPECT_FALSE(bikeCamera->activeSelf()) << "the call still runs";
  Seconds(0.2);  // 46.1 s
  EXPECT_TRUE(bikeCamera->activeSelf());
  EXPECT_EQ(GotIts(music), 1);
}

TEST_F(ConversationTest, TheCallerIsFemaleForTheEvenMissionsUpToTen) {
  struct Case {
    int mission;
    bool female;
  };
  // Mission 12 is even and still gets the male voice, which pins the upper limit at ten. The order
  // of the cases is mixed, so a voice left over from the case before would show.
  const Case cases[] = {{4, true}, {2, true}, {10, true}, {3, false}, {12, false}, {11, false}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    // A fresh engine becomes the current one and gives the case its own scene. Statics and
    // preferences live outside the engine, so they are cleared separately before the next mission
    // starts.
    engine::Engine local;
    ResetClassWide();
    prefs.DeleteAll();
    StartMission(c.mission);
    // Just past the first line at 2 s, so one clip at index 0 has started, from one of the two
    // voices.
    Seconds(2.1);
    EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), level->TalkingFemale[0]), c.female ? 1 : 0);
    EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), level->TalkingMale[0]), c.female ? 0 : 1);
  }
}

TEST_F(ConversationTest, TheEndOfTheCallStartsTheRide) {
  StartMission(4);
  // Paused by hand so that the check further down shows the end of the call lifting the pause.
  engine::AudioListener::SetPause(true);
  Seconds(kConversationSeconds + 0.1);
  EXPECT_TRUE(bikeCamera->activeSelf());
  EXPECT_TRUE(level->isskip);
  EXPECT_TRUE(level->iscameraactive);
  // Mission 4 uses index 3. The neighbour at index 2 is checked as well, to show that the other
  // callers are left alone.
  EXPECT_TRUE(callers[3]->GetBool("idle"));
  EXPECT_FALSE(callers[2]->GetBool("idle"));
  EXPECT_FALSE(callerCameras[3]->activeSelf());
  EXPECT_TRUE(callerCameras[2]->activeSelf());
  EXPECT_FALSE(conversationPanel->activeSelf());
  EXPECT_FALSE(callingscene->activeSelf());
  EXPECT_TRUE(bikeControlBtns->activeSelf());
  EXPECT_TRUE(citymap->activeSelf());
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(TimeScale(), 1.0);
  testing_support::ExpectNear(bike->transform()->position(), {40, 0, 7});
  EXPECT_EQ(bikeControl->target.get(), targets[3]) << "the arrow points at mission 4's way back";
}

// The last line starts at 42 s, so a skip at 43 s comes when no further line is left to stop at.
// The call's own end at 46 s then runs the same closing step again, unlike a skip during an
// earlier line.
TEST_F(ConversationTest, SkippingDuringTheLastLineClosesTheCallTwice) {
  StartMission(3);
  Seconds(2 + 10 * 4 + 1);  // during the last line
  level->OkGotIt();
  EXPECT_EQ(GotIts(music), 1);
  // Moved off the start point, so finding it back there proves that the second closing places the
  // bike again.
  bike->transform()->SetPosition({0, 0, 0});
  Seconds(3.1);
  EXPECT_EQ(GotIts(music), 2) << "the music restarts";
  testing_support::ExpectNear(bike->transform()->position(), {40, 0, 7});  // moved again
  // Well past the end, to show that the count stops at two.
  Seconds(10);
  EXPECT_EQ(GotIts(music), 2);
}

TEST_F(ConversationTest, SkippingEarlierEndsTheCallAtItsNextStep) {
  StartMission(3);
  Seconds(2 + 4 + 1);  // during line 1
  level->OkGotIt();
  const std::string shown = dialogText->text;
  // A whole call's length more, so a late line or a second closing would have had time to happen.
  Seconds(kConversationSeconds);
  EXPECT_EQ(GotIts(music), 1);
  EXPECT_EQ(dialogText->text, shown) << "no further lines";
  EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), level->TalkingMale[2]), 0);
}

// Numbers from saved state index the scene's arrays: off their ends the first
// usable entry stands in (logged), and a step with none is skipped.
TEST_F(ConversationTest, OutOfRangeMissionNumbersFallBackToTheFirstUsableEntry) {
  struct Case {
    int mission;
    int callerCount;
    int caller;  // entry used, -1: none
    int target;  // mission layout used
  };
  // Callers are looked up at mission - 1 and layouts at the mission number. Mission 13 asks for
  // caller 12 of 0..11 and gets 0; mission 6 finds caller 5 but no layout and gets layout 1, since
  // entry 0 is null. Mission 3 with two callers falls back to caller 0 yet keeps its own layout 3.
  const Case cases[] = {{0, 12, 0, 1}, {-4, 12, 0, 1}, {25, 12, 0, 1}, {13, 12, 0, 1},
                        {6, 12, 5, 1}, {3, 2, 0, 3},   {3, 0, -1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << c.mission << " with " << c.callerCount << " callers");
    engine::Engine local;
    ResetClassWide();
    prefs.DeleteAll();
    StartMission(c.mission, c.callerCount);
    // Messages from building and waking are dropped, so the count below belongs to OkGotIt alone.
    log->Clear();
    level->OkGotIt();
    for (int i = 0; i < c.callerCount; ++i) {
      EXPECT_EQ(callers[i]->GetBool("idle"), i == c.caller) << "caller " << i;
      EXPECT_EQ(callerCameras[i]->activeSelf(), i != c.caller) << "camera " << i;
    }
    EXPECT_EQ(bikeControl->target.get(), targets[c.target - 1]);
    // With no callers the expected index is -1, which also differs from mission - 1, so the
    // message is expected there too although nothing could stand in.
    const bool fellBack = c.caller != c.mission - 1;
    EXPECT_EQ(log->CountContaining("anim has no entry"), fellBack ? 1 : 0);
    EXPECT_TRUE(bikeCamera->activeSelf()) << "the rest of the step still runs";
  }
}

TEST_F(ConversationTest, UnsetCallerEntriesAreSkippedOver) {
  engine::PlayerPrefs::SetInt("SelectedMission", 2);
  Build(kMissionMenu);
  BuildCallers(3);
  BuildSpawner();
  level->anim[0] = nullptr;
  level->anim[1] = nullptr;
  level->cousCam[1] = nullptr;
  Frames(1);
  level->OkGotIt();
  EXPECT_TRUE(callers[2]->GetBool("idle"));
  EXPECT_FALSE(callerCameras[0]->activeSelf()) << "the first set camera stands in";
  EXPECT_TRUE(callerCameras[2]->activeSelf());
}

TEST_F(ConversationTest, ShortVoiceArraysRepeatTheirFirstClipAndEmptyOnesStaySilent) {
  engine::PlayerPrefs::SetInt("SelectedMission", 3);
  Build(kMissionMenu);
  BuildCallers(12);
  level->TalkingMale.resize(2);
  level->TalkingFemale.clear();
  Frames(1);
  Seconds(kConversationSeconds + 0.1);
  EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), level->TalkingMale[0]), 10) << "line 0 and the 9 lines without a clip";
  EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), level->TalkingMale[1]), 1);
  EXPECT_EQ(log->CountContaining("TalkingMale has no entry"), 9);

  // Empties the sound tables, so the size read at the end counts the second call alone.
  ResetClassWide();
  engine::Engine local;
  prefs.DeleteAll();
  engine::PlayerPrefs::SetInt("SelectedMission", 4);
  // BuildCallers is left out here, so both voice arrays are empty while the text must still run to
  // its last line.
  Build(kMissionMenu);
  Frames(1);
  Seconds(kConversationSeconds + 0.1);
  // The table pointer may be null when no sound has been made, and that is read as zero.
  EXPECT_EQ(Sounds::UISoundsAudio ? Sounds::UISoundsAudio->size() : 0u, 1u) << "only the click of the call's end";
  EXPECT_EQ(dialogText->text, GameConstants::conversation.back());
  EXPECT_TRUE(bikeCamera->activeSelf());
}

TEST_F(ConversationTest, WithoutASpawnerOrMissionLayoutTheRideStillStarts) {
  engine::PlayerPrefs::SetInt("SelectedMission", 3);
  Build(kMissionMenu);
  Frames(1);
  level->OkGotIt();
  EXPECT_TRUE(bikeCamera->activeSelf());
  EXPECT_TRUE(level->iscameraactive);

  BuildSpawner();
  // The one entry left is null, so there is no layout to fall back to: the arrow keeps no target
  // and the lookup is logged once.
  spawner->missions.resize(1);  // only the unused entry 0
  level->OkGotIt();
  EXPECT_FALSE(bikeControl->target);
  EXPECT_EQ(log->CountContaining("missions has no entry 3"), 1);
}

// --- Orders and objectives ------------------------------------------------------

TEST_F(GamePlayLevelTest, AnOrderLeavesTheCountdownRunningAnObjectiveFreezesIt) {
  Build(kCareerMenu);
  Frames(1);
  timer->StartTimer(60);
  level->GiveOrderFirst("Deliver to the park");
  EXPECT_EQ(startObjectiveText->text, "Deliver to the park");
  EXPECT_TRUE(startObjectiveScreen->activeSelf());
  EXPECT_FALSE(timer->stop);

  level->ShowObjectiveScreen("Now go home");
  EXPECT_EQ(objectiveText->text, "Now go home");
  EXPECT_TRUE(objectiveScreen->activeSelf());
  EXPECT_TRUE(timer->stop);
  EXPECT_TRUE(timerPanel->activeSelf()) << "frozen, still on screen";

  // Hidden and restarted by hand; otherwise the screen and the stopped timer left by the call
  // above would satisfy the checks on the overload without text.
  objectiveScreen->SetActive(false);
  timer->StartTimer(60);
  level->ShowObjectiveScreen();
  EXPECT_EQ(objectiveText->text, "Now go home") << "the last text";
  EXPECT_TRUE(objectiveScreen->activeSelf());
  EXPECT_TRUE(timer->stop);
}

TEST_F(GamePlayLevelTest, ObjectiveOkResumesTheCountdownOnlyInTimedModes) {
  struct Case {
    int menu;
    bool resumes;
  };
  const Case cases[] = {{kMissionMenu, true}, {kCareerMenu, true}, {kFreeMenu, false}, {kDrivingMenu, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    engine::Engine local;
    ResetClassWide();
    Build(c.menu);
    Frames(1);
    // This freezes the countdown in all four modes, so a timer that is still stopped after OK
    // means that OK did not resume it.
    level->ShowObjectiveScreen("objective");
    // Hidden first, so that their being visible afterwards is the work of OK_ButtonPressed.
    coins->SetActive(false);
    xp->SetActive(false);
    log->Clear();
    level->OK_ButtonPressed();
    EXPECT_FALSE(objectiveScreen->activeSelf());
    EXPECT_EQ(timer->stop, !c.resumes);
    EXPECT_EQ(log->CountExactly("In Resume Timer"), c.resumes ? 1 : 0);
    EXPECT_TRUE(coins->activeSelf());
    EXPECT_TRUE(xp->activeSelf());
    EXPECT_EQ(Played(Sounds::musicAudio.get(), music), 1);
    EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), click), 1);
  }
}

TEST_F(GamePlayLevelTest, TheRatePromptOpensTheStorePage) {
  Build(kFreeMenu);
  Frames(1);
  level->ShowRateScreen();
  EXPECT_TRUE(rateScreen->activeSelf());
  EXPECT_EQ(Played(Sounds::soundsAudio.get(), complete), 1);
  level->NotNow();
  EXPECT_FALSE(rateScreen->activeSelf());
  // Checked before the prompt is opened again, to separate the refusal from the later Rate, which
  // must open exactly one page.
  EXPECT_TRUE(eng.app().openedUrls.empty());

  level->ShowRateScreen();
  level->Rate();
  EXPECT_FALSE(rateScreen->activeSelf());
  ASSERT_EQ(eng.app().openedUrls.size(), 1u);
  EXPECT_EQ(eng.app().lastOpenedUrl, GameConstants::_RateUs);
}

}  // namespace
}  // namespace gameplay_test
