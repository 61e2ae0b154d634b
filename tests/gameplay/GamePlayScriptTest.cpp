// The level session controller: set-up per mode, level start, pause, the
// exits, and the level-complete and level-failed sequences.
#include <gtest/gtest.h>

#include "GamePlayScriptFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Reflection.h"

namespace gameplay_test {
namespace {

using Mode = GamePlayScript::GameMode;

// The started event takes a plain function, so the count lives at namespace scope and outlasts a
// test. Tests that read it must set it back to 0 first.
int adsAsked = 0;
void CountAds() { ++adsAsked; }

// The countdown follows the menu number and not the resulting mode. Menu 1 and the out-of-range 0,
// 5 and -3 all become FreeMode, yet only menu 1 hides the timer panel. Menus 3 and 4 also cross
// over, to career and mission, so the mode can't be had by subtracting one.
TEST_F(GamePlayLevelTest, SetUpTurnsTheMenuModeIntoAGameModeAndPreparesTheScene) {
  struct Case {
    int menu;
    Mode mode;
    bool countdownHidden;
    bool drivingTest;
  };
  const Case cases[] = {{1, Mode::FreeMode, true, false},    {2, Mode::DrivingMode, true, true},
                        {3, Mode::CareerMode, false, false}, {4, Mode::MissionMode, false, false},
                        {0, Mode::FreeMode, false, false},   {5, Mode::FreeMode, false, false},
                        {-3, Mode::FreeMode, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    EXPECT_EQ(GamePlayScript::ModeFromMenu(c.menu), c.mode);
    // The static engine calls below act on this engine, as the check through local.time() shows,
    // so it has to exist before Build makes the scene.
    engine::Engine local;  // a fresh scene each time
    ResetClassWide();
    prefs.DeleteAll();
    Build(c.menu);
    // Starting from frozen time means that the 1.0 checked after the frame can only have been set
    // by the code that ran in that frame.
    engine::Time::SetTimeScale(0);  // as the spawner leaves it
    Frames(1);
    EXPECT_EQ(level->currentMode, c.mode);
    EXPECT_EQ(GamePlayScript::_instance.get(), level);
    EXPECT_EQ(local.time().timeScale, 1.0);
    EXPECT_EQ(timerPanel->activeSelf(), !c.countdownHidden);
    EXPECT_EQ(traffic->activeSelf(), !c.drivingTest);
    EXPECT_EQ(waypointSystem->activeSelf(), !c.drivingTest);
    EXPECT_TRUE(map->activeSelf()) << "off at set-up in a driving test, on again at the start";
    EXPECT_FLOAT_EQ(camera->farClipPlane, c.drivingTest ? 300.0f : 1000.0f);
  }
}

// Only two of the four keys are stored, with 7 and 2. Neither equals the default of 1, so a
// swapped key or a value that was never copied shows up at once.
TEST_F(GamePlayLevelTest, SetUpCopiesTheProgressKeysWithDefaultOne) {
  engine::PlayerPrefs::SetInt("UnlockedMission", 7);
  engine::PlayerPrefs::SetInt("SelectedDrivingTest", 2);
  Build(kFreeMenu);
  Frames(1);
  EXPECT_EQ(level->unlockedMissionPlayerPrefs, 7);
  EXPECT_EQ(level->selectedMissionPlayerPrefs, 1);
  EXPECT_EQ(level->unlockedDrivingTestPlayerPrefs, 1);
  EXPECT_EQ(level->selectedDrivingTestPLayerPrefs, 2);
  EXPECT_FALSE(level->iscameraactive);
}

// The three modes without a conversation share one start: ride controls, bike camera and both maps
// are on, and the conversation objects are off. The mission start below is the opposite case.
TEST_F(GamePlayLevelTest, StartOutsideMissionsShowsTheRideAndKeepsTheScreenAwake) {
  for (int menu : {kFreeMenu, kDrivingMenu, kCareerMenu}) {
    SCOPED_TRACE(menu);
    engine::Engine local;
    ResetClassWide();
    adsAsked = 0;
    Build(menu);
    // The start runs in the first frame, so the listener has to be added after Build has made the
    // controller and before Frames(1). Added later, it would miss the event and the count would
    // stay 0.
    level->levelStarted.AddListener(CountAds);
    Frames(1);
    for (GameObject* shown : {map, bikeControlBtns, bikeCamera, citymap})
      EXPECT_TRUE(shown->activeSelf()) << shown->name();
    EXPECT_FALSE(conversationPanel->activeSelf());
    EXPECT_FALSE(callingScene->activeSelf());
    EXPECT_FALSE(level->isskip);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(adsAsked, 1) << "banners and interstitial asked once at the start";
  }
}

// A mission raises the started event once like the other modes, but the bike controls and bike
// camera stay off while the conversation is open.
TEST_F(GamePlayLevelTest, StartOfAMissionOpensTheConversationInstead) {
  adsAsked = 0;
  Build(kMissionMenu);
  level->levelStarted.AddListener(CountAds);
  Frames(1);
  EXPECT_TRUE(dialogBox->activeSelf());
  EXPECT_TRUE(conversationPanel->activeSelf());
  EXPECT_TRUE(callingScene->activeSelf());
  EXPECT_FALSE(bikeControlBtns->activeSelf());
  EXPECT_FALSE(bikeCamera->activeSelf());
  // The text is matched whole, with its spelling and without a space before the 11, so a tidier
  // log message would fail here. The 1 also proves that the conversation was opened just once.
  EXPECT_EQ(log->CountExactly("The Lenght Of Conversation is11"), 1);
  EXPECT_EQ(adsAsked, 1);
}

TEST_F(GamePlayLevelTest, ResetStaticsForgetsTheController) {
  Build(kFreeMenu);
  Frames(1);
  // The controller object still exists at this point. Only the class-wide reference is cleared,
  // which keeps a later session from picking up a controller of an earlier one.
  GamePlayScript::ResetStatics();
  EXPECT_FALSE(GamePlayScript::_instance);
}

TEST_F(GamePlayLevelTest, PauseAlmostFreezesTimeAndResumeRestoresExactlyOne) {
  Build(kFreeMenu);
  Frames(1);
  // The music has to be playing before the pause, because the checks below read the paused flag of
  // its audio source.
  Sounds::PlayMusic(music);
  level->Pause();
  // The scale is tiny but not zero, so game time still creeps on by a hundred-thousandth of a
  // second per real second. The failed sequence, in contrast, sets exactly 0.
  EXPECT_EQ(TimeScale(), 0.00001);
  EXPECT_TRUE(pauseScreen->activeSelf());
  EXPECT_TRUE(Sounds::GetMusicAudio(music)->paused);
  EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), click), 0) << "no click on pause";

  level->Resume();
  EXPECT_EQ(TimeScale(), 1.0);
  EXPECT_FALSE(pauseScreen->activeSelf());
  EXPECT_FALSE(Sounds::GetMusicAudio(music)->paused);
  // The count was 0 after Pause, so this one click belongs to Resume.
  EXPECT_EQ(Played(Sounds::UISoundsAudio.get(), click), 1);
}

TEST_F(GamePlayLevelTest, RestartAndHomeLeaveAFrozenFailedScreenCleanly) {
  struct Case {
    void (*exit)(GamePlayScript&);  // not a member pointer: GCC 12's alignment check misfires on those
    const char* scene;
    bool adsShowWritten;
  };
  const Case cases[] = {{[](GamePlayScript& s) { s.Restart(); }, "_GamePlay", false},
                        {[](GamePlayScript& s) { s.Home(); }, "_MainMenu", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::Engine local;
    // The scenes need no content, only a name that can be loaded, so their loaders are empty.
    local.scenes().Register("_GamePlay", [] {});
    local.scenes().Register("_MainMenu", [] {});
    ResetClassWide();
    prefs.DeleteAll();
    Build(kCareerMenu);
    Frames(1);
    // Frozen time and a paused listener are the state the failed sequence ends in. Both are
    // engine-wide rather than part of the scene, so an exit that left them alone would carry them
    // into the next scene.
    engine::Time::SetTimeScale(0);
    engine::AudioListener::SetPause(true);
    c.exit(*level);
    // No frame has run since the exit was called, so time and sound must be restored inside the
    // call itself and not by the scene that follows.
    EXPECT_EQ(local.time().timeScale, 1.0);
    EXPECT_FALSE(engine::AudioListener::pause());
    // Only Home stores the key. Restart leaves it absent, so the default of 0 is read.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdsShow", 0), c.adsShowWritten ? 1 : 0);
    // The new scene is looked for after one more frame, which gives the requested load time to
    // take effect.
    Frames(1);
    EXPECT_EQ(local.scenes().GetActiveScene().name, c.scene);
  }
}

TEST_F(GamePlayLevelTest, NextLevelAdvancesTheSelectionOrReturnsToTheMenu) {
  struct Case {
    int menu;
    int test;           // SelectedDrivingTest
    int mission;        // SelectedMission
    const char* scene;  // "" when nothing is loaded
    int testAfter;
    int missionAfter;
  };
  // A driving test moves on from 1 to 2 and from 2 to 3, but after 3 the selection stays and the
  // menu is loaded. Missions simply count up, for example from 19 to 20. Each mode changes its own
  // key only, and free ride and career change neither key and load nothing.
  const Case cases[] = {{kDrivingMenu, 1, 5, "_GamePlay", 2, 5},
                        {kDrivingMenu, 2, 5, "_GamePlay", 3, 5},
                        {kDrivingMenu, 3, 5, "_MainMenu", 3, 5},
                        {kMissionMenu, 1, 5, "_GamePlay", 1, 6},
                        {kMissionMenu, 1, 19, "_GamePlay", 1, 20},
                        {kFreeMenu, 1, 5, "", 1, 5},
                        {kCareerMenu, 1, 5, "", 1, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "menu " << c.menu << " test " << c.test << " mission " << c.mission);
    engine::Engine local;
    local.scenes().Register("_GamePlay", [] {});
    local.scenes().Register("_MainMenu", [] {});
    ResetClassWide();
    prefs.DeleteAll();
    engine::PlayerPrefs::SetInt("SelectedDrivingTest", c.test);
    engine::PlayerPrefs::SetInt("SelectedMission", c.mission);
    // The selections are stored before this because set-up copies the progress keys into the
    // controller during the first frame.
    Build(c.menu);
    Frames(1);
    level->NextLevel();
    Frames(1);
    EXPECT_EQ(local.scenes().GetActiveScene().name, c.scene);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedDrivingTest"), c.testAfter);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedMission"), c.missionAfter);
  }
}

// --- Level complete ------------------------------------------------------------

class GamePlayLevelCompleteTest : public GamePlayLevelTest {
 protected:
  // Stores the progress, builds the level and runs its first frame, in that order, since set-up
  // reads the keys. Every menu other than the driving one uses the mission keys, so free ride and
  // career cases can check that those keys stay as they were.
  void Play(int menu, int selected, int unlocked) {
    const bool driving = menu == kDrivingMenu;
    engine::PlayerPrefs::SetInt(driving ? "SelectedDrivingTest" : "SelectedMission", selected);
    engine::PlayerPrefs::SetInt(driving ? "UnlockedDrivingTest" : "UnlockedMission", unlocked);
    // A round starting balance makes each payment readable as a difference: 1300 means that 300
    // was paid.
    engine::PlayerPrefs::SetInt("Total_Coins", 1000);
    Build(menu);
    Frames(1);
    Sounds::PlayMusic(music);
    // A hundred seconds outlast the waits in these tests, so a stopped timer is the work of the
    // sequence and not of a countdown that ran out.
    timer->StartTimer(100);
  }
};

TEST_F(GamePlayLevelCompleteTest, UnlocksOnlyWhenTheNewestLevelIsCompleted) {
  struct Case {
    int menu;
    int selected;
    int unlocked;
    int unlockedAfter;
    int coins;  // completion coins
  };
  // The unlock goes up by one when the selected level is at or above the unlocked one. With 3 of 3
  // it becomes 4, and 2 of 3 leaves it at 3. Mission 5 with 2 unlocked gives 3, not 6, because the
  // step is taken from the unlocked number. The pay follows the selected level at 100 coins each,
  // so that same mission pays 500. Free ride and career neither unlock nor pay.
  const Case cases[] = {{kMissionMenu, 3, 3, 4, 300}, {kMissionMenu, 2, 3, 3, 200}, {kMissionMenu, 5, 2, 3, 500},
                        {kDrivingMenu, 1, 1, 2, 100}, {kDrivingMenu, 2, 3, 3, 200}, {kDrivingMenu, 3, 3, 4, 300},
                        {kFreeMenu, 3, 3, 3, 0},      {kCareerMenu, 3, 3, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "menu " << c.menu << " level " << c.selected << " unlocked " << c.unlocked);
    engine::Engine local;
    ResetClassWide();
    prefs.DeleteAll();
    Play(c.menu, c.selected, c.unlocked);
    level->LevelComplete();
    // Six seconds cover both lengths of the sequence: two seconds for a mission and five for a
    // driving test.
    Seconds(6);
    const char* key = c.menu == kDrivingMenu ? "UnlockedDrivingTest" : "UnlockedMission";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key), c.unlockedAfter);
    EXPECT_EQ(Coins(), 1000 + c.coins);
    EXPECT_TRUE(levelcompleteScreen->activeSelf());
    EXPECT_FALSE(timerPanel->activeSelf());
    EXPECT_TRUE(timer->stop);
    EXPECT_TRUE(Sounds::GetMusicAudio(music)->paused);
    EXPECT_EQ(Played(Sounds::soundsAudio.get(), complete), 1);
  }
}

TEST_F(GamePlayLevelCompleteTest, AMissionPaysTwoSecondsLater) {
  Play(kMissionMenu, 3, 3);
  level->LevelComplete();
  // The checks at 1.95 and 2.05 seconds bracket the two-second wait closely enough to catch a
  // changed delay, with room for frame rounding.
  Seconds(1.95);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(levelcompleteScreen->activeSelf());
  EXPECT_TRUE(timerPanel->activeSelf()) << "the countdown runs until the pay-out";
  Seconds(0.1);
  EXPECT_EQ(Coins(), 1300);
  EXPECT_TRUE(levelcompleteScreen->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UnlockedMission"), 4);
}

// The two waits follow one another. The licence goes at 3 seconds, checked at 2.95 and 3.05, and
// the pay comes at 5, checked at 4.95 and 5.05. Test 2 pays 200, which takes 1000 to 1200.
TEST_F(GamePlayLevelCompleteTest, TheAdvanceTestShowsItsLicenceForThreeSecondsThenPaysTwoSecondsLater) {
  Play(kDrivingMenu, 2, 2);
  level->LevelComplete();
  EXPECT_TRUE(licences[1]->activeSelf());
  EXPECT_FALSE(licences[0]->activeSelf());
  EXPECT_FALSE(licences[2]->activeSelf());
  EXPECT_TRUE(nextlevelbtn->activeSelf());
  Seconds(2.95);
  EXPECT_TRUE(licences[1]->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(licences[1]->activeSelf());
  EXPECT_EQ(Coins(), 1000);
  Seconds(1.9);  // 4.95 s
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(levelcompleteScreen->activeSelf());
  Seconds(0.1);
  EXPECT_EQ(Coins(), 1200);
  EXPECT_TRUE(levelcompleteScreen->activeSelf());
}

TEST_F(GamePlayLevelCompleteTest, EachTestShowsItsOwnLicenceAndTheProTestHidesNextLevel) {
  struct Case {
    int test;
    int licence;  // -1: none
    bool nextLevelShown;
  };
  // The licence index is the test number less one. Numbers outside 1 to 3 show no licence and log
  // one line instead, yet the sequence goes on. Only test 3, which has no successor, hides the
  // next-level button.
  const Case cases[] = {{1, 0, true}, {2, 1, true}, {3, 2, false}, {0, -1, true}, {4, -1, true}, {-2, -1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.test);
    engine::Engine local;
    ResetClassWide();
    prefs.DeleteAll();
    Play(kDrivingMenu, c.test, 1);
    // Cleared after Play so that only lines written by LevelComplete are counted, not those of the
    // set-up or of earlier cases.
    log->Clear();
    level->LevelComplete();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(licences[i]->activeSelf(), i == c.licence) << "licence " << i;
    EXPECT_EQ(log->CountContaining("No licence picture"), c.licence < 0 ? 1 : 0);
    EXPECT_EQ(nextlevelbtn->activeSelf(), c.nextLevelShown);
  }
}

TEST_F(GamePlayLevelCompleteTest, MissingLicencePicturesAndButtonsAreSkipped) {
  // Test 3 is chosen because it would use both missing objects: it shows the pro licence and hides
  // the next-level button. The timing and the 300 coins must stay the same without them.
  Play(kDrivingMenu, 3, 3);
  level->proDrivingLicense = nullptr;
  level->nextlevelbtn = nullptr;
  level->LevelComplete();
  Seconds(5.1);
  EXPECT_EQ(Coins(), 1300);
  EXPECT_TRUE(levelcompleteScreen->activeSelf());
}

// Nothing merges repeated calls. Each one has its own two-second wait, so mission 2 pays 200 at 2
// seconds and another 200 at 3, giving 1400 when checked at 4. Callers have to make sure they
// complete a level once.
TEST_F(GamePlayLevelCompleteTest, EachCallRunsTheSequenceAgain) {
  Play(kMissionMenu, 2, 1);
  level->LevelComplete();
  Seconds(1);
  level->LevelComplete();
  Seconds(3);
  EXPECT_EQ(Coins(), 1400);
}

TEST_F(GamePlayLevelCompleteTest, TheScreenShowsWhatCompletingTheLevelPaid) {
  struct Case {
    int menu;
    int selected;
    int callerCoins;  // what the trigger rules grant with the completion
    // Seconds from LevelComplete to the screen. The run below stops 0.1 before and 0.1 after it,
    // so 4.9 and 5.1 seconds for a driving test.
    double screenAfter;
    int paidCoins;
    const char* shown;
  };
  // What the label shows is the sequence's own pay plus whatever the caller grants while it runs.
  // Driving test 2 pays 200 and the caller adds 100, hence 300. The 70 coins given before
  // LevelComplete are left out, and the 50 XP come from the caller in every row.
  const Case cases[] = {{kMissionMenu, 3, 0, 2, 300, "+300 COINS   +50 XP"},
                        {kDrivingMenu, 2, 100, 5, 300, "+300 COINS   +50 XP"},
                        {kFreeMenu, 1, 0, 2, 0, "+0 COINS   +50 XP"},
                        {kCareerMenu, 1, 0, 2, 0, "+0 COINS   +50 XP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    engine::Engine local;
    ResetClassWide();
    prefs.DeleteAll();
    Play(c.menu, c.selected, 1);
    engine::Text* paid = MakeText("Paid", levelcompleteScreen);
    paid->text = "untouched";
    level->levelPaidText = paid;
    level->AddCoins(70);  // a delivery before the end is not the completion's pay
    level->LevelComplete();
    // The grants come after LevelComplete because that call opens the count. The trigger handler
    // also gives its completion reward at once, seconds before the screen appears.
    level->AddXP(50);
    if (c.callerCoins) level->AddCoins(c.callerCoins);
    Seconds(c.screenAfter - 0.1);
    EXPECT_EQ(paid->text, "untouched") << "filled as the screen shows";
    Seconds(0.2);
    ASSERT_TRUE(levelcompleteScreen->activeSelf());
    EXPECT_EQ(paid->text, c.shown);
    // The count closes when the screen shows, so a late grant must not change the total that the
    // player has already been shown.
    level->AddCoins(10);
    EXPECT_EQ(level->levelPaidCoins, c.paidCoins) << "nothing is counted once the screen shows";
  }
}

TEST_F(GamePlayLevelCompleteTest, ASequenceStartedAgainShowsAllItsCallsPaidSinceThen) {
  Play(kMissionMenu, 2, 1);
  engine::Text* paid = MakeText("Paid", levelcompleteScreen);
  level->levelPaidText = paid;
  level->LevelComplete();
  Seconds(1);
  level->LevelComplete();
  Seconds(3);
  // The second call arrives while the first is still waiting and must not restart the count. Both
  // pay 200 for mission 2, so the label reads 400. Had the count started afresh, only the pay
  // since the second call would be certain to be in it.
  EXPECT_EQ(paid->text, "+400 COINS   +0 XP");
  level->levelPaidText = nullptr;
  level->LevelComplete();
  Seconds(3);
  // Three completions of mission 2 at 200 each, on top of 1000. The last ran without a label and
  // still paid in full.
  EXPECT_EQ(Coins(), 1600) << "a missing label costs nothing";
}

// --- Level failed ------------------------------------------------------------------

TEST_F(GamePlayLevelTest, LevelFailedTakesTwoHundredXpOnlyFromEnoughXp) {
  struct Case {
    int held;
    int after;
  };
  // The 200 XP are taken whole or not at all, so the total can't go below zero: 199 stays, 200
  // becomes 0 and 260 becomes 60.
  const Case cases[] = {{60, 60}, {199, 199}, {200, 0}, {260, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    engine::Engine local;
    ResetClassWide();
    prefs.DeleteAll();
    engine::PlayerPrefs::SetInt("Total_XP", c.held);
    Build(kCareerMenu);
    Frames(1);
    level->LevelFailed();
    // Read without running a frame, so the XP must be taken in the call itself and not at the end
    // of the two-second wait.
    EXPECT_EQ(Xp(), c.after);
  }
}

TEST_F(GamePlayLevelTest, LevelFailedFreezesTimeTwoSecondsAfterHidingTheControls) {
  Build(kCareerMenu);
  Frames(1);
  Sounds::PlayMusic(music);
  timer->StartTimer(100);
  level->LevelFailed();
  // The controls, the countdown and its panel go at once, while the world keeps moving until the
  // failed screen appears two seconds later.
  EXPECT_FALSE(gpButtons->activeSelf());
  EXPECT_FALSE(rccButtons->activeSelf());
  EXPECT_FALSE(timerPanel->activeSelf());
  EXPECT_TRUE(timer->stop);
  Seconds(1.95);
  EXPECT_EQ(TimeScale(), 1.0);
  EXPECT_FALSE(levelfailScreen->activeSelf());
  EXPECT_FALSE(engine::AudioListener::pause());
  Seconds(0.1);
  // From here on waits that count game time no longer advance. An exit such as Restart or Home has
  // to set the scale back to 1.
  EXPECT_EQ(TimeScale(), 0.0);
  EXPECT_TRUE(levelfailScreen->activeSelf());
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_TRUE(Sounds::GetMusicAudio(music)->paused);
  EXPECT_EQ(Played(Sounds::soundsAudio.get(), complete), 1) << "the success clip, on failure too";
}

TEST_F(GamePlayLevelTest, TheButtonGroupsMayBeAbsent) {
  Build(kFreeMenu);
  // Cleared before the first frame so that the start, too, has to cope with the missing group.
  // Further down the roles are swapped, with the gameplay group missing and the other one present.
  level->rccButtons = nullptr;
  Frames(1);
  // Hidden by hand first, so that the next check can only pass if ShowGPButtons really turns the
  // group on.
  gpButtons->SetActive(false);
  level->ShowGPButtons();
  EXPECT_TRUE(gpButtons->activeSelf());
  level->HideGPButtons();
  EXPECT_FALSE(gpButtons->activeSelf());
  level->gpButtons = nullptr;
  level->rccButtons = rccButtons;
  level->ShowGPButtons();
  EXPECT_FALSE(rccButtons->activeSelf()) << "showing the gameplay buttons hides the other group";
}

// --- Reflection ----------------------------------------------------------------------

TEST(GamePlayScriptBindTest, EveryFieldAndOperationIsBoundUnderItsGameName) {
  // Other tests make the same call against the one registry, so in a full run the binding has to
  // bear being repeated.
  BindGamePlayScript();
  const engine::ClassInfo* info = engine::Registry::Instance().FindClass("GamePlayScript");
  ASSERT_NE(info, nullptr);
  // These strings are the names by which the fields are looked up, so renaming a C++ member must
  // not change them. Odd spellings count as well: callingscene and callingScene differ in one
  // capital and must both be found.
  const char* fields[] = {"NotCollisionLayer",
                          "currentMode",
                          "gpButtons",
                          "rccButtons",
                          "nextlevelbtn",
                          "levelfailScreen",
                          "levelcompleteScreen",
                          "pauseScreen",
                          "objectiveScreen",
                          "rateScreen",
                          "StartObjectiveScreen",
                          "Coins",
                          "XP",
                          "beginnerDrivingLicense",
                          "advanceDrivingLicense",
                          "proDrivingLicense",
                          "BikeControlBtns",
                          "citymap",
                          "callingscene",
                          "bikeCamera",
                          "ConversationPanelWindow",
                          "ConversationDialogbox",
                          "buttonclickSound",
                          "levelfailedSound",
                          "levelcompleteSound",
                          "pauseSound",
                          "gpSound",
                          "TalkingMale",
                          "TalkingFemale",
                          "Levels",
                          "selectedMissionPlayerPrefs",
                          "unlockedMissionPlayerPrefs",
                          "selectedDrivingTestPLayerPrefs",
                          "unlockedDrivingTestPlayerPrefs",
                          "traffic",
                          "waypointSystem",
                          "map",
                          "spawnhandler",
                          "_instance",
                          "levelcompleteTest",
                          "levelfailTest",
                          "levelcompletefail",
                          "showBannerAd",
                          "iscameraactive",
                          "oddlevel",
                          "evenlevel",
                          "anim",
                          "cousCam",
                          "callingScene",
                          "LookAtTarget",
                          "isskip"};
  for (const char* field : fields) EXPECT_NE(info->FindMember(field), nullptr) << field;
  // The number is the argument count, which is part of the lookup. ShowObjectiveScreen appears
  // twice because its forms with one argument and with none are bound separately.
  const std::pair<const char*, size_t> operations[] = {{"Pause", 0},
                                                       {"Resume", 0},
                                                       {"Restart", 0},
                                                       {"Home", 0},
                                                       {"NextLevel", 0},
                                                       {"LevelComplete", 0},
                                                       {"LevelFailed", 0},
                                                       {"HideGPButtons", 0},
                                                       {"ShowGPButtons", 0},
                                                       {"StartTimer", 1},
                                                       {"ResumeTimer", 0},
                                                       {"StopTimer", 1},
                                                       {"AddCoins", 1},
                                                       {"ResetCoins", 0},
                                                       {"AddXP", 1},
                                                       {"MinusXP", 1},
                                                       {"ResetXP", 0},
                                                       {"GiveOrderFirst", 1},
                                                       {"ShowObjectiveScreen", 1},
                                                       {"ShowObjectiveScreen", 0},
                                                       {"ShowConversationDialog", 0},
                                                       {"Conversationplusplus", 0},
                                                       {"OkGotIt", 0},
                                                       {"OK_ButtonPressed", 0},
                                                       {"ShowRateScreen", 0},
                                                       {"Rate", 0},
                                                       {"NotNow", 0}};
  for (const auto& [name, arity] : operations) EXPECT_NE(info->FindOperation(name, arity), nullptr) << name;

  const engine::ClassInfo* timerInfo = engine::Registry::Instance().FindClass("TimerScript");
  ASSERT_NE(timerInfo, nullptr);
  for (const char* field : {"timeVal", "stop", "timeText", "once"}) EXPECT_NE(timerInfo->FindMember(field), nullptr);
  EXPECT_NE(timerInfo->FindOperation("StartTimer", 1), nullptr);
  EXPECT_NE(timerInfo->FindOperation("StartTimer", 0), nullptr);
  EXPECT_NE(timerInfo->FindOperation("StopTimer", 1), nullptr);
  const engine::EnumInfo* modes = engine::Registry::Instance().FindEnum("GameMode");
  ASSERT_NE(modes, nullptr);
  // The numbers are fixed along with the names. They don't follow the menu: menu 3 is career,
  // stored as 3, while menu 4 is mission, stored as 2. Reordering the enum would change the
  // meaning of values held as numbers.
  const engine::EnumInfo::Members expected{{"FreeMode", 0}, {"DrivingMode", 1}, {"MissionMode", 2}, {"CareerMode", 3}};
  EXPECT_EQ(modes->members(), expected);
}

TEST_F(GamePlayLevelTest, TheControllerIsReachableByItsGameNames) {
  BindGamePlayScript();
  Build(kCareerMenu);
  Frames(1);
  // The value holds a base component pointer, so the operations of the concrete class have to be
  // found from the object itself.
  engine::Value self(static_cast<engine::Component*>(level));
  // The argument is passed as text and must be converted to the type the operation takes. The same
  // goes for the enum name, the fraction and the bool given as strings below.
  ASSERT_TRUE(engine::InvokeOperation(self, "AddCoins", {engine::Value("25")}).ok());
  EXPECT_EQ(Coins(), 25);
  ASSERT_TRUE(engine::InvokeOperation(self, "ShowObjectiveScreen", {engine::Value("Go")}).ok());
  EXPECT_EQ(objectiveText->text, "Go");
  ASSERT_TRUE(engine::InvokeOperation(self, "ShowObjectiveScreen", {}).ok());
  auto mode = engine::GetMember(self, "currentMode");
  ASSERT_TRUE(mode.ok());
  EXPECT_EQ(mode.value().Describe(), engine::ValueTraits<Mode>::ToValue(Mode::CareerMode).Describe());
  ASSERT_TRUE(engine::SetMember(self, "currentMode", engine::Value("MissionMode")).ok());
  EXPECT_EQ(level->currentMode, Mode::MissionMode);
  auto instance = engine::GetStatic("GamePlayScript", "_instance");
  ASSERT_TRUE(instance.ok());
  // The static field and the wrapped pointer are compared by their descriptions, which must name
  // the same object.
  EXPECT_EQ(instance.value().Describe(), self.Describe());

  engine::Value countdown(static_cast<engine::Component*>(timer));
  ASSERT_TRUE(engine::InvokeOperation(countdown, "StartTimer", {engine::Value("12.5")}).ok());
  EXPECT_FLOAT_EQ(timer->timeVal, 12.5f);
  ASSERT_TRUE(engine::InvokeOperation(countdown, "StopTimer", {engine::Value("false")}).ok());
  EXPECT_FALSE(timerPanel->activeSelf());
}

TEST_F(GamePlayLevelTest, AnAnimatorKeepsItsBoolParameters) {
  BindGamePlayScript();
  auto* animator = Make("caller")->AddComponent<engine::Animator>();
  // A parameter that was never set reads as false rather than failing, so callers can ask before
  // anything has been set.
  EXPECT_FALSE(animator->GetBool("idle")) << "never set";
  animator->SetBool("idle", true);
  animator->SetBool("receive", false);
  EXPECT_TRUE(animator->GetBool("idle"));
  EXPECT_FALSE(animator->GetBool("receive"));
  engine::Value self(static_cast<engine::Component*>(animator));
  // Calls by name and direct calls must share one set of parameters: this write is read back
  // directly, and the later direct write to idle is read back by name.
  ASSERT_TRUE(engine::InvokeOperation(self, "SetBool", {engine::Value("receive"), engine::Value("true")}).ok());
  EXPECT_TRUE(animator->GetBool("receive"));
  animator->SetBool("idle", false);
  auto read = engine::InvokeOperation(self, "GetBool", {engine::Value("idle")});
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().Describe(), engine::Value(false).Describe());
}

}  // namespace
}  // namespace gameplay_test
