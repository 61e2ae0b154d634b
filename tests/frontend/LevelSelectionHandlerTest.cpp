// The level selection screen's controller: buying modes, the mission locks
// and the hand-over of free rides, missions, career rides and driving tests
// to the gameplay scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/MenuToast.h"
#include "loading/DPLoadScreen.h"
#include "loading/bars/LoadingProgress.h"
#include "scenes/menu/MenuScreensFixture.h"
#include "state/GameConstants.h"

namespace menu_screens_test {
namespace {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;

// Exercises the level selection through its handler: the mode purchases, the mission strip and the
// start of each kind of ride. Purchases and locks work on PlayerPrefs and are checked right after
// the call, while the strip's movement and the scene changes need frames to run. Free rides and
// missions wait in LoadingProgress::LoadGamePlay for the in-menu bar, whereas career rides and
// driving tests pass through the LoadScreen scene. GameConstants::currentMode, together with the
// selected mission or test, carries the choice over to the gameplay scene.
class LevelSelectionHandlerTest : public MenuScreensTest {
 protected:
  LevelSelectionHandlerTest() { Build(); }
};

// One row per mode that can be bought, so the same checks run over the three of them with their
// own price and flag.
struct ModePurchase {
  const char* name;
  // A plain function, not a member pointer: GCC 12's alignment check misfires
  // on calls through member pointers.
  void (*buy)(LevelSelectionHandler&);
  int price;
  const char* flag;
};

const ModePurchase kModes[] = {
    {"missions", [](LevelSelectionHandler& h) { h.UnlockMissionMode(); }, 1000, "UnlockedMissionMode"},
    {"career", [](LevelSelectionHandler& h) { h.UnlockCareerMode(); }, 500, "UnlockedCareerMode"},
    {"driving tests", [](LevelSelectionHandler& h) { h.UnlockDrivingtestMode(); }, 100, "UnlockedDrivingTestMode"},
};

TEST_F(LevelSelectionHandlerTest, AModeCostsExactlyItsPrice) {
  for (const ModePurchase& mode : kModes) {
    SCOPED_TRACE(mode.name);
    // Exactly the price, so a comparison that demanded more than the price would fail here, and
    // the balance ends at 0.
    SetCoins(mode.price);
    SetInt(mode.flag, 0);
    mode.buy(*handler);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GetInt(mode.flag, -1), 1);
    EXPECT_EQ(coinsText->text, "0") << "the menu's balances are refreshed";
    EXPECT_FALSE(menu->watchVideoStore->activeSelf());
  }
  EXPECT_EQ(log->CountExactly("Sorry Insufficient Coins"), 0);
}

TEST_F(LevelSelectionHandlerTest, OneCoinShortOpensTheWatchVideoStoreAndStoresNothing) {
  for (const ModePurchase& mode : kModes) {
    SCOPED_TRACE(mode.name);
    menu->watchVideoStore->SetActive(false);
    // 999, 499 and 99 coins for the three modes, the largest balances that must still be refused.
    SetCoins(mode.price - 1);
    coinsText->text = "untouched";
    // The log keeps growing over the loop, so the count is taken before the call and compared with
    // one more afterwards.
    const int lines = log->CountExactly("Sorry Insufficient Coins");
    mode.buy(*handler);
    EXPECT_EQ(Coins(), mode.price - 1);
    EXPECT_EQ(GetInt(mode.flag, -1), -1) << "the flag is not even written";
    EXPECT_EQ(log->CountExactly("Sorry Insufficient Coins"), lines + 1);
    EXPECT_TRUE(menu->watchVideoStore->activeSelf());
    EXPECT_EQ(coinsText->text, "untouched");
  }
}

TEST_F(LevelSelectionHandlerTest, OneCoinShortSaysNotEnoughCoinsOnTheMenuAsTheStoreOpens) {
  engine::GameObject* strip = engine::CreateUiObject("Toast", refs.canvas);
  strip->SetActive(false);
  menu->toast = strip->AddComponent<MenuToast>();
  menu->toast->label = engine::CreateUiObject("Text", strip)->AddComponent<engine::Text>();
  for (const ModePurchase& mode : kModes) {
    SCOPED_TRACE(mode.name);
    strip->SetActive(false);
    // Empties the label as well as hiding the strip, so the text checked below has to be written
    // by this mode's refusal.
    menu->toast->label->text.clear();
    SetCoins(mode.price - 1);
    mode.buy(*handler);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_EQ(menu->toast->label->text, "Not enough coins");
    EXPECT_TRUE(menu->watchVideoStore->activeSelf());
  }
  SetCoins(100);
  strip->SetActive(false);
  handler->UnlockDrivingtestMode();
  EXPECT_FALSE(strip->activeSelf()) << "a mode bought says nothing";
}

TEST_F(LevelSelectionHandlerTest, AnAbsentBalanceIsZeroCoins) {
  handler->UnlockDrivingtestMode();
  EXPECT_EQ(GetInt("UnlockedDrivingTestMode", -1), -1);
  // -1 is the default for a missing key, so the refusal must leave the balance absent rather than
  // store 0.
  EXPECT_EQ(Coins(), -1) << "nothing is written to the balance";
}

TEST_F(LevelSelectionHandlerTest, WithoutAMenuAPurchaseStillWorks) {
  // Both outcomes have to work without a menu: the purchase has no balance texts to refresh, and
  // the refusal has no watch-video store to open.
  MainMenuScript::_instance = nullptr;
  SetCoins(1000);
  handler->UnlockMissionMode();
  EXPECT_EQ(Coins(), 0);
  SetCoins(10);
  handler->UnlockCareerMode();  // nothing to open: logged, no crash
  EXPECT_EQ(log->CountExactly("Sorry Insufficient Coins"), 1);
}

// --- The mission strip -----------------------------------------------------------

struct StripState {
  // One entry per mission button, with index 0 standing for mission 1.
  std::vector<bool> interactable, locked, outlined, video;
};

// Reads the strip as the player sees it. The button count bounds the loop, so locks, Outlines and
// VideoBtn need at least that many entries; a test that shortens them looks at the buttons
// directly instead.
StripState Read(const LevelSelectionHandler& h) {
  StripState s;
  engine::GameObject* strip = h.missionPannel->gameObject();
  for (int k = 0; k < strip->childCount(); ++k) {
    s.interactable.push_back(strip->GetChild(k)->GetComponent<engine::Button>()->interactable);
    s.locked.push_back(h.locks[k]->activeSelf());
    s.outlined.push_back(h.Outlines[k]->activeSelf());
    s.video.push_back(h.VideoBtn[k]->activeSelf());
  }
  return s;
}

// An index outside the strip, such as -1, gives a row with nothing set, which is how the tables
// say "none".
std::vector<bool> OnlyAt(int index, int count = scenes::kMissionButtons) {
  std::vector<bool> flags(count, false);
  if (index >= 0 && index < count) flags[index] = true;
  return flags;
}

// The count is clamped at both ends: 25 sets all the flags and -3 sets none.
std::vector<bool> FirstN(int n, int count = scenes::kMissionButtons) {
  std::vector<bool> flags(count, false);
  for (int k = 0; k < n && k < count; ++k) flags[k] = true;
  return flags;
}

std::vector<bool> Not(std::vector<bool> flags) {
  // The elements of a vector<bool> are proxy objects, not bool references, so auto& would not bind
  // to them; auto&& does, and assigning through it changes the vector.
  for (auto&& flag : flags) flag = !flag;
  return flags;
}

// The expected strip for one saved count. With 7 missions unlocked, buttons 0 to 6 are playable,
// the highlight is on index 6 (mission 7) and the video on index 7 (mission 8).
struct LockCase {
  int unlocked;
  int playable;  // missions 1..playable are interactable
  int outline;   // index of the highlight, -1 none
  int video;     // index of the video button, -1 none
};

TEST_F(LevelSelectionHandlerTest, LocksHighlightAndVideoButtonFollowTheUnlockedMissions) {
  const LockCase cases[] = {
      {1, 1, 0, 1},                        // first run: mission 1 glows, mission 2 offers its video
      {7, 7, 6, 7},     {19, 19, 18, 19},  // the video on mission 20, the highlight on 19
      {20, 20, -1, -1},                    // all open: no highlight, no video
      {25, 20, -1, -1},                    // more than the strip holds
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE("UnlockedMission " + std::to_string(c.unlocked));
    SetInt("UnlockedMission", c.unlocked);
    handler->Init_MissionLevels();
    const StripState s = Read(*handler);
    EXPECT_EQ(s.interactable, FirstN(c.playable));
    // The locks are the exact complement of the playable buttons, so a mission is never both
    // locked and pressable.
    EXPECT_EQ(s.locked, Not(FirstN(c.playable)));
    EXPECT_EQ(s.outlined, OnlyAt(c.outline));
    EXPECT_EQ(s.video, OnlyAt(c.video));
  }
}

TEST_F(LevelSelectionHandlerTest, ADamagedCountBelowOneLocksEverythingWithoutReachingPastTheArrays) {
  // Used as an index, -3 would point before the start of the arrays, so the highlight and the
  // video button both have to stay off.
  SetInt("UnlockedMission", -3);
  handler->Init_MissionLevels();
  const StripState s = Read(*handler);
  EXPECT_EQ(s.interactable, FirstN(0));
  EXPECT_EQ(s.outlined, OnlyAt(-1));
  EXPECT_EQ(s.video, OnlyAt(-1)) << "entry -3 does not exist";
  EXPECT_EQ(log->CountContaining("UnlockedMission is -3"), 1);

  // Zero is also below one, but as an index it is valid: the next mission to open is at entry 0,
  // so its video button appears.
  SetInt("UnlockedMission", 0);
  handler->Init_MissionLevels();
  EXPECT_EQ(Read(*handler).video, OnlyAt(0)) << "mission 1 can be opened with a video";
}

TEST_F(LevelSelectionHandlerTest, ShortDecorationArraysLeaveTheMissingEntriesOut) {
  handler->locks.resize(5);
  handler->Outlines.resize(1);
  handler->VideoBtn.clear();
  // Mission 12 lies beyond the end of all three shortened arrays, while the strip still has its
  // buttons.
  SetInt("UnlockedMission", 12);
  handler->Init_MissionLevels();
  engine::GameObject* strip = handler->missionPannel->gameObject();
  // Child 11 is mission 12, the last one unlocked; child 12 is the first that stays closed.
  EXPECT_TRUE(strip->GetChild(11)->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(strip->GetChild(12)->GetComponent<engine::Button>()->interactable);
}

TEST_F(LevelSelectionHandlerTest, EachCompletedVideoOpensExactlyOneMoreMissionAtOnce) {
  OpenLevelSelection();
  // No count has been saved by the test, so the screen starts with mission 1 open and the first
  // video makes it 2.
  handler->VideoBtnAdComplete();
  EXPECT_EQ(GetInt("UnlockedMission", -1), 2);
  EXPECT_EQ(Read(*handler).interactable, FirstN(2));
  // The video button moves on to index 2, mission 3, as soon as mission 2 is open.
  EXPECT_EQ(Read(*handler).video, OnlyAt(2));
  handler->VideoBtnAdComplete();
  EXPECT_EQ(GetInt("UnlockedMission", -1), 3);
  EXPECT_EQ(Read(*handler).outlined, OnlyAt(2));
}

TEST_F(LevelSelectionHandlerTest, UnlockAllLevelShowsOnTheNextOpening) {
  OpenLevelSelection();
  handler->UnlockAllLevel();
  EXPECT_EQ(GetInt("UnlockedMission", -1), scenes::kMissionButtons);
  EXPECT_EQ(log->CountExactly("All LEvel Unlocked"), 1);
  EXPECT_EQ(Read(*handler).interactable, FirstN(1)) << "the buttons wait for the next opening";
  // Closing and reopening makes the screen read the saved count again, and that is when the
  // buttons change.
  refs.levelSelectionScreen->SetActive(false);
  OpenLevelSelection();
  EXPECT_EQ(Read(*handler).interactable, FirstN(scenes::kMissionButtons));
}

TEST_F(LevelSelectionHandlerTest, OpeningTheScreenReturnsToTheModePanel) {
  OpenLevelSelection();
  handler->MissionModeClicked();
  EXPECT_TRUE(handler->missionSelectionPannel->activeSelf());
  EXPECT_FALSE(handler->modeSelectionPannel->activeSelf());
  refs.levelSelectionScreen->SetActive(false);
  OpenLevelSelection();
  EXPECT_TRUE(handler->modeSelectionPannel->activeSelf());
  EXPECT_FALSE(handler->missionSelectionPannel->activeSelf());
}

TEST_F(LevelSelectionHandlerTest, TheStripCentresTheNewestMissionFourSecondsAfterTheMissionPanelOpens) {
  const struct {
    // The target is 4157.5 less 437 for each mission after the first: mission 3 gives 4157.5 - 874
    // = 3283.5, and mission 20 gives -4145.5.
    int unlocked;
    float x;
  } cases[] = {{1, 4157.5f}, {3, 3283.5f}, {20, 4157.5f - 437 * 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unlocked);
    SetInt("UnlockedMission", c.unlocked);
    // Each case starts from 0, so the distance covered can be compared with the target itself.
    handler->missionPannel->anchoredPosition = {0, 0};
    OpenLevelSelection();
    handler->MissionModeClicked();
    Run(3.9);
    EXPECT_EQ(handler->missionPannel->anchoredPosition.x, 0) << "still waiting";
    // Now 4.25 s after the panel opened, a short way into the movement; the last 0.5 s takes it to
    // 4.75 s, when it must have landed.
    Run(0.35);
    const float midway = handler->missionPannel->anchoredPosition.x;
    EXPECT_GT(std::abs(midway), 0.0f);
    // Absolute values, because the target for mission 20 is negative and the strip then moves the
    // other way.
    EXPECT_LT(std::abs(midway), std::abs(c.x) / 2) << "a cubic ease-in starts slowly";
    Run(0.5);
    EXPECT_EQ(handler->missionPannel->anchoredPosition.x, c.x) << "lands exactly, no snapping to whole units";
    // The screen is closed so that the next case opens it afresh and the wait begins again.
    refs.levelSelectionScreen->SetActive(false);
  }
}

// The strip's x each time it changes, with the time of the change.
struct Step {
  double time;
  float x;
};

// Frames are counted at 60 a second. Only changes of x are recorded, so a step that sets the value
// the strip already has leaves no entry.
std::vector<Step> RecordSteps(MenuScreensTest& test, LevelSelectionHandler& h, double seconds) {
  std::vector<Step> steps;
  float last = h.missionPannel->anchoredPosition.x;
  const double start = test.eng.time().time;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    test.eng.Frame();
    const float x = h.missionPannel->anchoredPosition.x;
    if (x != last) steps.push_back({test.eng.time().time - start, x});
    last = x;
  }
  return steps;
}

TEST_F(LevelSelectionHandlerTest, TheArrowsStepTheStripAHundredUnitsATenthOfASecondApart) {
  OpenLevelSelection();
  handler->missionPannel->anchoredPosition = {77, 55};  // off the steps, so the first one shows
  handler->MissionMoveRight();
  std::vector<Step> right = RecordSteps(*this, *handler, 3.5);
  ASSERT_EQ(right.size(), 26u) << "0, -100, ..., -2500";
  for (size_t k = 0; k < right.size(); ++k) {
    EXPECT_EQ(right[k].x, -100.0f * static_cast<float>(k));
    // The k-th entry, counted from 0, is due at 0.1 * (k + 1) s; the tolerance of 0.02 s is a
    // little more than one frame of 1/60 s.
    EXPECT_NEAR(right[k].time, 0.1 * static_cast<double>(k + 1), 0.02);
  }
  EXPECT_EQ(handler->missionPannel->anchoredPosition.y, 0) << "the sequences put the strip at height 0";

  handler->MissionMoveLeft();
  std::vector<Step> left = RecordSteps(*this, *handler, 3.5);
  // The first of its 26 steps sets -2500 again, where the strip already is.
  ASSERT_EQ(left.size(), 25u);
  EXPECT_EQ(left.front().x, -2400.0f);
  // The first step, at 0.1 s, changed nothing, so the first visible one is the second, at 0.2 s.
  // The 26th step is due at 2.6 s and brings the strip back to 0.
  EXPECT_NEAR(left.front().time, 0.2, 0.02);
  EXPECT_EQ(left.back().x, 0.0f);
  EXPECT_NEAR(left.back().time, 2.6, 0.02);
}

TEST_F(LevelSelectionHandlerTest, ASecondPressDoesNotStopTheFirst) {
  OpenLevelSelection();
  handler->MissionMoveRight();
  // By 1.05 s the right sequence has made ten steps and stands at -900. The left one then sets
  // -2500 at about 1.15 s, between two steps of the other, which goes on to -1100 at about 1.2 s.
  Run(1.05);
  handler->MissionMoveLeft();  // half a beat later: the two now take turns
  std::vector<Step> steps = RecordSteps(*this, *handler, 0.5);
  std::vector<float> xs;
  for (const Step& step : steps) xs.push_back(step.x);
  const auto back = std::find(xs.begin(), xs.end(), -2500.0f);
  ASSERT_NE(back, xs.end()) << "the left sequence starts at the far end";
  // The search begins at the -2500 entry, so a value in this range has to come from the right
  // sequence after the left one started.
  EXPECT_TRUE(std::any_of(back, xs.end(), [](float x) { return x > -2000.0f && x < -1000.0f; }))
      << "and the right one keeps stepping in between";
  Run(3.0);
  // The right sequence makes its last step at about 2.6 s and the left one at about 3.65 s, so the
  // left one's 0 is what remains.
  EXPECT_EQ(handler->missionPannel->anchoredPosition.x, 0.0f) << "the later sequence ends last";
}

// --- Handing over to the gameplay scene ------------------------------------------

TEST_F(LevelSelectionHandlerTest, FreeRideLoadsTheLevelWhenTheInMenuBarIsFull) {
  OpenLevelSelection();
  handler->FreeModeClicked();
  EXPECT_EQ(GameConstants::currentMode, 1);
  EXPECT_TRUE(handler->adsCaller->activeSelf());
  EXPECT_EQ(log->CountExactly("FreeModeScene Load"), 1);
  EXPECT_EQ(UiSoundsOf(handler->buttonclicksound), 1);
  EXPECT_EQ(UiSoundsOf(menuClick), 1) << "the screen's click and the menu's";
  // The scene load is parked as a single callback and happens when the bar is full, not when the
  // mode is clicked.
  EXPECT_EQ(LoadingProgress::LoadGamePlay.size(), 1u);

  // At 20 a second the bar needs 5 s: after 4.8 s it stands at 96, and the further 0.5 s takes it
  // past 100.
  Run(4.8);  // no ad ready: the bar fills at 20 a second
  EXPECT_NE(Scene(), "_GamePlay");
  Run(0.5);
  EXPECT_EQ(Scene(), "_GamePlay");
  EXPECT_TRUE(LoadingProgress::LoadGamePlay.empty());
}

TEST_F(LevelSelectionHandlerTest, AMissionIsRecordedAndPlayedBehindTheBar) {
  OpenLevelSelection();
  handler->MissionsPlayLevel(7);
  EXPECT_EQ(GameConstants::currentMode, 4);
  EXPECT_EQ(GetInt("SelectedMission", -1), 7);
  EXPECT_TRUE(handler->adsCaller->activeSelf());
  EXPECT_EQ(UiSoundsOf(menuClick), 1);
  // Starting a mission plays just the menu's click, unlike the free ride, which plays the screen's
  // click as well.
  EXPECT_EQ(UiSoundsOf(handler->buttonclicksound), 0);
  // A little over the 5 s the bar takes to fill.
  Run(5.3);
  EXPECT_EQ(Scene(), "_GamePlay");
}

TEST_F(LevelSelectionHandlerTest, ALeftoverLoadCallbackOutlivingTheMenuDoesNothing) {
  OpenLevelSelection();
  handler->FreeModeClicked();
  // The screen goes away while its callback is still in the static list, which outlives it.
  engine::Destroy(refs.levelSelectionScreen.get());
  eng.Frame();
  ASSERT_EQ(LoadingProgress::LoadGamePlay.size(), 1u);
  // Calls what the bar would call, so the callback itself has to notice that its screen is gone.
  for (const auto& callback : LoadingProgress::LoadGamePlay) callback(true);
  eng.Frame();
  EXPECT_NE(Scene(), "_GamePlay");
}

// Frames until "_GamePlay" is active (at most 10 s); whether "LoadScreen" showed first.
bool ReachesGamePlayThroughLoadScreen(MenuScreensTest& test) {
  bool sawLoadScreen = false;
  // The loop ends as soon as the gameplay scene is active; the 600 frames keep a load that does
  // not finish from hanging the test.
  for (int frame = 0; frame < 600 && test.eng.scenes().GetActiveScene().name != "_GamePlay"; ++frame) {
    test.eng.Frame();
    // Keeps its value once set, because the load screen is no longer active by the time the
    // gameplay scene is.
    sawLoadScreen = sawLoadScreen || test.eng.scenes().GetActiveScene().name == "LoadScreen";
  }
  // Both have to hold, so a direct jump to the gameplay scene fails just as a load that stops
  // halfway does.
  return sawLoadScreen && test.eng.scenes().GetActiveScene().name == "_GamePlay";
}

TEST_F(LevelSelectionHandlerTest, CareerGoesThroughTheLoadScreen) {
  OpenLevelSelection();
  handler->CareerModeClicked();
  EXPECT_EQ(GameConstants::currentMode, 3);
  EXPECT_EQ(log->CountExactly("CareerModeScene Load"), 1);
  EXPECT_EQ(UiSoundsOf(menuClick), 1);
  EXPECT_TRUE(LoadingProgress::LoadGamePlay.empty()) << "not the in-menu bar";
  // Unlike a free ride or a mission, this route leaves the ads object switched off.
  EXPECT_FALSE(handler->adsCaller->activeSelf());
  EXPECT_TRUE(ReachesGamePlayThroughLoadScreen(*this));
}

TEST_F(LevelSelectionHandlerTest, ADrivingTestIsRecordedAndGoesThroughTheLoadScreen) {
  OpenLevelSelection();
  handler->DrivingTestPlayLevel(2);
  EXPECT_EQ(GameConstants::currentMode, 2);
  // The chosen test is saved before any frame runs, so the value is in place by the time the
  // gameplay scene loads.
  EXPECT_EQ(GetInt("SelectedDrivingTest", -1), 2);
  EXPECT_EQ(log->CountExactly("Driving Test Mode Load"), 1);
  EXPECT_TRUE(ReachesGamePlayThroughLoadScreen(*this));
}

}  // namespace
}  // namespace menu_screens_test
