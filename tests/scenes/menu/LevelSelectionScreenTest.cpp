// The level selection screen as the menu scene builds it: every button
// reaches its operation by name, the mode locks show the prices and follow
// the bought flags, and the mission video buttons pay through the reward
// controller.
#include <gtest/gtest.h>

#include <string>

#include "ads/LoadingAds.h"
#include "frontend/RewardController.h"
#include "loading/bars/LoadingProgress.h"
#include "scenes/menu/MenuScreensFixture.h"
#include "state/GameConstants.h"

namespace menu_screens_test {
namespace {

using engine::PlayerPrefs::GetInt;

// Drives the level selection by pressing buttons found by path under this root, then reads the
// outcome from PlayerPrefs, GameConstants::currentMode, active flags and the current scene. The
// fixture opens the screen in its constructor, before a test body can store anything. A test that
// changes an unlock flag therefore steps a frame, or rebuilds the screens, before it relies on the
// flag. Some tests call MissionModeClicked() directly to reach the mission strip without buying
// the mode.
const std::string kScreen = "/Canvas/LevelSelection";

class LevelSelectionScreenTest : public MenuScreensTest {
 protected:
  // Activates the screen but steps no frame; a test that needs one calls eng.Frame() or Run()
  // itself.
  LevelSelectionScreenTest() {
    Build();
    OpenLevelSelection();
  }
  // False means either that no button exists at the path or that the button refused the press, as
  // a locked one does.
  bool Click(const std::string& path) {
    engine::Button* button = ButtonAt(path);
    return button && button->Click();
  }
};

TEST_F(LevelSelectionScreenTest, TheHandlerKnowsItsPanelsAndOneDecorationOfEachKindPerMission) {
  EXPECT_EQ(handler->modeSelectionPannel.get(), Path(kScreen + "/ModePanel"));
  EXPECT_EQ(handler->missionSelectionPannel.get(), Path(kScreen + "/MissionPanel"));
  EXPECT_EQ(handler->adsCaller.get(), Path(kScreen + "/LoadingPanel"));
  EXPECT_EQ(handler->missionPannel->gameObject(), Path(kScreen + "/MissionPanel/Viewport/Strip"));
  // Ties the strip to scenes::kMissionButtons, while the three lists below are checked against a
  // literal 20. Changing the number of missions means changing both.
  ASSERT_EQ(handler->missionPannel->gameObject()->childCount(), scenes::kMissionButtons);
  ASSERT_EQ(handler->locks.size(), 20u);
  ASSERT_EQ(handler->Outlines.size(), 20u);
  ASSERT_EQ(handler->VideoBtn.size(), 20u);
  // Missions count from one and the lists from zero: Mission1 owns locks[0], Outlines[0] and
  // VideoBtn[0], and Mission20 owns index 19.
  for (int mission = 1; mission <= scenes::kMissionButtons; ++mission) {
    const std::string button = kScreen + "/MissionPanel/Viewport/Strip/Mission" + std::to_string(mission);
    EXPECT_EQ(handler->locks[mission - 1].get(), Path(button + "/Lock"));
    EXPECT_EQ(handler->Outlines[mission - 1].get(), Path(button + "/Outline"));
    EXPECT_EQ(handler->VideoBtn[mission - 1].get(), Path(button + "/VideoButton"));
  }
  EXPECT_EQ(refs.levelSelectionScreen.get(), Path(kScreen));
  EXPECT_EQ(refs.missionVideoButtons.size(), 20u);
}

TEST_F(LevelSelectionScreenTest, TheLoadingPanelCarriesTheBarAndItsInterstitialTrigger) {
  engine::GameObject* panel = handler->adsCaller.get();
  auto* bar = panel->GetComponent<LoadingProgress>();
  auto* ads = panel->GetComponent<LoadingAds>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(ads, nullptr);
  // The trigger has to refer to the bar on its own panel, not merely to some bar.
  EXPECT_EQ(ads->progress.get(), bar);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(LevelSelectionScreenTest, TheModeLocksShowThePricesUntilTheModeIsBought) {
  EXPECT_EQ(CaptionOf(kScreen + "/ModePanel/Missions/Lock/Buy"), "1000");
  EXPECT_EQ(CaptionOf(kScreen + "/ModePanel/Career/Lock/Buy"), "500");
  EXPECT_EQ(CaptionOf(kScreen + "/ModePanel/DrivingTests/Lock/Buy"), "100");
  EXPECT_EQ(Path(kScreen + "/ModePanel/FreeRide/Lock"), nullptr) << "free ride is free";
  EXPECT_FALSE(ButtonAt(kScreen + "/ModePanel/Missions")->interactable);

  // Exactly the price, so this also covers the boundary: 1000 coins buy a mode costing 1000 and
  // leave 0.
  SetCoins(1000);
  ASSERT_TRUE(Click(kScreen + "/ModePanel/Missions/Lock/Buy"));
  // The lock and the card are checked after one frame, which lets the screen take up the purchase.
  eng.Frame();
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Path(kScreen + "/ModePanel/Missions/Lock")->activeSelf());
  EXPECT_TRUE(ButtonAt(kScreen + "/ModePanel/Missions")->interactable);
  EXPECT_TRUE(Path(kScreen + "/ModePanel/Career/Lock")->activeSelf()) << "each mode is bought on its own";
}

TEST_F(LevelSelectionScreenTest, ABoughtModeOpensUnlockedNextVisit) {
  engine::PlayerPrefs::SetInt("UnlockedCareerMode", 1);
  // The flag is stored first so that the new screen finds it. Rebuild() destroys the old objects
  // but leaves PlayerPrefs alone, which is what makes this a second visit.
  Rebuild();
  OpenLevelSelection();
  EXPECT_FALSE(Path(kScreen + "/ModePanel/Career/Lock")->activeSelf());
  EXPECT_TRUE(ButtonAt(kScreen + "/ModePanel/Career")->interactable);
}

TEST_F(LevelSelectionScreenTest, TheMissionsCardOpensTheStripAndAMissionButtonPlaysItsMission) {
  engine::PlayerPrefs::SetInt("UnlockedMissionMode", 1);
  // Missions 1 to 3 are open with this value, so the presses below test both sides of the limit:
  // Mission4 refuses and Mission3 plays.
  engine::PlayerPrefs::SetInt("UnlockedMission", 3);
  eng.Frame();
  ASSERT_TRUE(Click(kScreen + "/ModePanel/Missions"));
  EXPECT_TRUE(Path(kScreen + "/MissionPanel")->activeSelf());
  EXPECT_FALSE(Click(kScreen + "/MissionPanel/Viewport/Strip/Mission4")) << "locked";
  ASSERT_TRUE(Click(kScreen + "/MissionPanel/Viewport/Strip/Mission3"));
  // The default of -1 cannot be mistaken for a mission, so a key that was not written fails here.
  EXPECT_EQ(GetInt("SelectedMission", -1), 3);
  EXPECT_TRUE(handler->adsCaller->activeSelf());

  // No frame has run since the mission was chosen, so the menu scene is still there and Back can
  // be tested in the same visit.
  ASSERT_TRUE(Click(kScreen + "/MissionPanel/Back"));
  EXPECT_TRUE(Path(kScreen + "/ModePanel")->activeSelf());
  EXPECT_FALSE(Path(kScreen + "/MissionPanel")->activeSelf());
}

TEST_F(LevelSelectionScreenTest, AMissionVideoPaysOneMoreMissionThroughTheRewardController) {
  handler->MissionModeClicked();
  const std::string video = kScreen + "/MissionPanel/Viewport/Strip/Mission2/VideoButton";
  ASSERT_TRUE(Path(video)->activeSelf());
  ASSERT_TRUE(Click(video));  // asks for an ad: none is served here, but the handlers wait
  // Stands for the video being completed. It has to follow the click, which is what sets up the
  // handlers it pays through.
  RewardController::getRewardNow();
  EXPECT_EQ(GetInt("UnlockedMission", -1), 2);
  EXPECT_TRUE(ButtonAt(kScreen + "/MissionPanel/Viewport/Strip/Mission2")->interactable);
  // The offer moves along by one: with mission 2 unlocked, the video button shows on mission 3.
  EXPECT_TRUE(Path(kScreen + "/MissionPanel/Viewport/Strip/Mission3/VideoButton")->activeSelf());
}

TEST_F(LevelSelectionScreenTest, TheDrivingTestsCardOpensTheThreeTests) {
  engine::PlayerPrefs::SetInt("UnlockedDrivingTestMode", 1);
  eng.Frame();
  ASSERT_TRUE(Click(kScreen + "/ModePanel/DrivingTests"));
  EXPECT_FALSE(Path(kScreen + "/ModePanel")->activeSelf());
  EXPECT_TRUE(Path(kScreen + "/DrivingTestPanel")->activeSelf());
  // Pro is the third test, hence the stored 3; the mode becomes 2, where free ride sets 1.
  ASSERT_TRUE(Click(kScreen + "/DrivingTestPanel/Pro"));
  EXPECT_EQ(GetInt("SelectedDrivingTest", -1), 3);
  EXPECT_EQ(GameConstants::currentMode, 2);
}

TEST_F(LevelSelectionScreenTest, TheArrowsAndBackAreBound) {
  handler->MissionModeClicked();
  ASSERT_TRUE(Click(kScreen + "/MissionPanel/RightArrow"));
  // Gives the strip three seconds to slide. The position is compared exactly, so it must have come
  // to rest on its target and not just near it.
  Run(3);
  EXPECT_EQ(handler->missionPannel->anchoredPosition.x, -2500.0f);
  ASSERT_TRUE(Click(kScreen + "/MissionPanel/LeftArrow"));
  Run(3);
  EXPECT_EQ(handler->missionPannel->anchoredPosition.x, 0.0f);

  ASSERT_TRUE(Click(kScreen + "/MissionPanel/Back"));
  ASSERT_TRUE(Click(kScreen + "/ModePanel/Back"));
  EXPECT_FALSE(refs.levelSelectionScreen->activeSelf());
  EXPECT_TRUE(refs.mainPanel->activeSelf());
  // Two Back presses, two sounds. No frame runs after the presses, and the arrow presses must not
  // leave a menuClick of their own in the count.
  EXPECT_EQ(UiSoundsOf(menuClick), 2) << "each Back clicks";
}

TEST_F(LevelSelectionScreenTest, FreeRideFromItsCard) {
  ASSERT_TRUE(Click(kScreen + "/ModePanel/FreeRide"));
  EXPECT_EQ(GameConstants::currentMode, 1);
  // 318 frames, enough for the loading to finish. The scene reached is the fixture's one-object
  // substitute, so only the hand-over is tested.
  Run(5.3);
  EXPECT_EQ(Scene(), "_GamePlay");
}

}  // namespace
}  // namespace menu_screens_test
