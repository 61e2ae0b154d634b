// The whole "_MainMenu" scene booted as the game boots it (persistent
// start-up objects first): its wiring, its first frame, the settings and
// quit screens through their buttons, and the purchase entry points against
// the real menu and ads manager.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "frontend/CarSelectionScript.h"
#include "frontend/Data.h"
#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "platform/ads/AdSimulation.h"
#include "platform/analytics/ErrorReportingSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace menu_scene_test {
namespace {

using engine::PlayerPrefs::GetInt;

// Runs the complete menu in a headless GameApp, presses its buttons by path and reads the results
// from captions, active flags, PlayerPrefs and the simulated ads. Boot() is a separate step, not
// part of the constructor, so that a test can store a balance before the menu reads it. After
// that, time passes only through Run(), which steps whole frames. Clicks act at once, while
// counted-up captions and banners need frames before they can be checked. The later tests grant
// purchases through Data's static functions, with the menu loaded and without it.
class MainMenuSceneTest : public ::testing::Test {
 public:
  void Boot() {
    // An almost empty scene to move to, so that a test can leave the menu and come back.
    game.engine().scenes().Register("Elsewhere", [] { engine::GameObject::Create("Elsewhere"); });
    game.Boot("_MainMenu");
    menu = MainMenuScript::_instance.get();
    ASSERT_NE(menu, nullptr);
  }
  void Run(double seconds) {
    // Sixty frames to the second, with the half added to round to the nearest frame: Run(1.0 / 60)
    // is one frame and Run(0.5) is thirty.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) game.engine().Frame();
  }
  // Returns void because the ASSERT macros need it. The three checks keep a missing object, an
  // object without a button and a refused press apart in the failure message.
  static void Click(const std::string& path) {
    engine::GameObject* object = engine::FindByPath(path);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->Click()) << path << ": " << button->NotClickableReason();
  }
  // Takes the parents into account, so a child of a closed panel is inactive. A path that finds
  // nothing also gives false.
  static bool Active(const std::string& path) {
    engine::GameObject* object = engine::FindByPath(path);
    return object && object->activeInHierarchy();
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* object = engine::FindByPath(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }

  // Declared before the game because the game's options use its path. Members are destroyed in
  // reverse, so the directory also outlives the game.
  app::TempDirectory dir{"crust-menu"};
  app::GameApp game{app::QuietAppOptions(dir.path())};
  MainMenuScript* menu = nullptr;
};

TEST_F(MainMenuSceneTest, EveryReferenceOfTheMenuIsWired) {
  Boot();
  for (const auto* object :
       {&menu->_MMobject, &menu->_LSSobject, &menu->selectionPannel, &menu->settingsPannel, &menu->exitPannel,
        &menu->headerPannel, &menu->storePannel, &menu->watchVideoStore, &menu->_COINSobject, &menu->_COINSobject2,
        &menu->_COINSobject3, &menu->_XPobject, &menu->SoundOnOutline, &menu->SoundOffOutline, &menu->MusicOnOutline,
        &menu->MusicOffOutline})
    EXPECT_TRUE(*object);
  EXPECT_TRUE(menu->CarSelectionSp);
  EXPECT_TRUE(menu->LevelSelection);
  EXPECT_TRUE(menu->GraphicText);
  EXPECT_TRUE(menu->mmSound);
  EXPECT_TRUE(menu->buttonClick);
  // The amount shown has to sit in the first child of each display.
  for (const auto* display : {&menu->_COINSobject, &menu->_COINSobject2, &menu->_COINSobject3, &menu->_XPobject})
    EXPECT_NE((*display)->GetChild(0)->GetComponent<engine::Text>(), nullptr) << (*display)->name();
}

TEST_F(MainMenuSceneTest, AFirstStartShowsTheMainPanelWithItsBalances) {
  Boot();
  Run(0.5);
  EXPECT_TRUE(Active("/Canvas/MainPanel"));
  EXPECT_TRUE(Active("/Canvas/Header"));
  for (const char* hidden : {"/Canvas/SettingsPanel", "/Canvas/QuitPanel", "/Canvas/LevelSelection", "/Canvas/Garage",
                             "/Canvas/StorePanel", "/Canvas/WatchVideoStorePanel"})
    EXPECT_FALSE(Active(hidden)) << hidden;
  EXPECT_EQ(Text("/Canvas/Header/Coins/Value"), "0");
  EXPECT_EQ(Text("/Canvas/Header/XP/Value"), "60");
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/GarageCoins/Value"), "0");
  EXPECT_EQ(Text("/Canvas/SettingsPanel/Box/Graphics/Value"), "HIGH");
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
  EXPECT_TRUE(engine::QualitySettings::current().shadows);
}

TEST_F(MainMenuSceneTest, TheGarageNamesTheBikeOnShowWithItsFiguresAndTheBalance) {
  // Stored before Boot() so that the menu starts with this balance.
  engine::PlayerPrefs::SetInt("Total_Coins", 750);
  Boot();
  Run(0.5);
  Click("/Canvas/MainPanel/Garage");
  Run(0.5);
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/Name"), "Crust Cruiser");
  // 16 * 3.6 = 57.6, shown rounded to 58.
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/Value1"), "58 km/h");  // 16 m/s
  // The escaped bytes are UTF-8 for a superscript two; in the next caption they are the degree
  // sign. The slash after that one also ends the hex escape, which would otherwise take in
  // following hex digits.
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/Value2"), "5.0 m/s\xC2\xB2");
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/Value3"), "70\xC2\xB0/s");
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/GarageCoins/Value"), "750");
  EXPECT_TRUE(Active("/Canvas/Garage/BikeCard/GarageCoins"));
  EXPECT_FALSE(Active("/Canvas/MainPanel")) << "the balance is the garage's, not the main screen's";
  Click("/Canvas/Garage/Next");
  Run(1);
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/Name"), "Oven Rocket");
  // 19 m/s this time: 19 * 3.6 = 68.4, rounded down to 68.
  EXPECT_EQ(Text("/Canvas/Garage/BikeCard/Value1"), "68 km/h");
  const auto* top = engine::FindByPath("/Canvas/Garage/BikeCard/Track1/Fill")->GetComponent<engine::Image>();
  // The bar is relative: 19 out of a top speed of 29 fills about 0.655 of the track.
  EXPECT_NEAR(top->fillAmount(), 19.0f / 29.0f, 1e-4f) << "against the fastest bike";
}

TEST_F(MainMenuSceneTest, TheHeaderCountsTheCoinsUpWhenTheLevelSelectionOpens) {
  engine::PlayerPrefs::SetInt("Total_Coins", 450);
  Boot();
  Run(0.5);
  ASSERT_EQ(Text("/Canvas/Header/Coins/Value"), "450");
  Click("/Canvas/MainPanel/Play");
  EXPECT_TRUE(Active("/Canvas/LevelSelection"));
  EXPECT_FALSE(Active("/Canvas/MainPanel"));
  // A single frame, to catch the display at the start of its count; thirty more bring it back to
  // 450.
  Run(1.0 / 60);
  EXPECT_EQ(Text("/Canvas/Header/Coins/Value"), "0") << "the count-up starts afresh";
  Run(0.5);
  EXPECT_EQ(Text("/Canvas/Header/Coins/Value"), "450");
}

TEST_F(MainMenuSceneTest, TheSettingsScreenThroughItsButtons) {
  Boot();
  Click("/Canvas/Header/SettingsButton");
  ASSERT_TRUE(Active("/Canvas/SettingsPanel"));
  Click("/Canvas/SettingsPanel/Box/Sound/Off");
  Click("/Canvas/SettingsPanel/Box/Music/Off");
  // The default is 1, so a 0 can only come from a stored value.
  EXPECT_EQ(GetInt("SoundVal", 1), 0);
  EXPECT_EQ(GetInt("MusicVal", 1), 0);
  EXPECT_TRUE(Active("/Canvas/SettingsPanel/Box/Sound/Off/Outline"));
  EXPECT_FALSE(Active("/Canvas/SettingsPanel/Box/Sound/On/Outline"));
  EXPECT_TRUE(Active("/Canvas/SettingsPanel/Box/Music/Off/Outline"));
  Click("/Canvas/SettingsPanel/Box/Graphics/Next");
  EXPECT_EQ(Text("/Canvas/SettingsPanel/Box/Graphics/Value"), "MEDIUM");
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
  Click("/Canvas/SettingsPanel/Box/Graphics/Next");
  // The third press in all. HIGH, MEDIUM and LOW are levels 5, 4 and 3, and the setting must end
  // on LOW instead of wrapping round to HIGH.
  Click("/Canvas/SettingsPanel/Box/Graphics/Next");
  EXPECT_EQ(Text("/Canvas/SettingsPanel/Box/Graphics/Value"), "LOW");
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  Click("/Canvas/SettingsPanel/Box/Close");
  EXPECT_FALSE(Active("/Canvas/SettingsPanel"));
}

TEST_F(MainMenuSceneTest, QuitAsksFirst) {
  Boot();
  Click("/Canvas/MainPanel/Quit");
  ASSERT_TRUE(Active("/Canvas/QuitPanel"));
  Click("/Canvas/QuitPanel/Box/No");
  EXPECT_FALSE(Active("/Canvas/QuitPanel"));
  // Checked before Yes is pressed, so that the request at the end can only come from Yes.
  EXPECT_FALSE(engine::Application::quitRequested());
  Click("/Canvas/MainPanel/Quit");
  Click("/Canvas/QuitPanel/Box/Yes");
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MainMenuSceneTest, DataIsAStartUpObjectWithTheErrorService) {
  Boot();
  EXPECT_NE(engine::FindObjectOfType<Data>(), nullptr);
  EXPECT_TRUE(engine::ErrorReportingSdk::initialized());
}

TEST_F(MainMenuSceneTest, UnlockAllPurchasedGoesThroughTheGarageAndTheLevelScreen) {
  Boot();
  Run(0.2);
  Data::UnlockAllPurchased();
  // Bikes are numbered from one in the keys, Unlocked_Car1 to Unlocked_Car5.
  for (int bike = 1; bike <= 5; ++bike) EXPECT_EQ(GetInt("Unlocked_Car" + std::to_string(bike)), 1) << bike;
  EXPECT_EQ(GetInt("UnlockedMission"), 20) << "the number of mission buttons";
  EXPECT_FALSE(Active("/Canvas/Garage/UnlockAll"));
  // The messages are matched to the letter, capitals included. One of each shows that the unlock
  // ran once and was not repeated along the way.
  EXPECT_EQ(game.capture().CountExactly("All LEvel Unlocked"), 1);
  EXPECT_EQ(game.capture().CountExactly("Unlock All Purchased"), 1);
}

TEST_F(MainMenuSceneTest, RemoveAdsPurchasedHidesTheBannersOnShow) {
  Boot();
  Run(3);
  auto& sim = engine::ads::AdSimulation::Instance();
  // Both banners must be showing first, or finding them hidden afterwards would prove nothing.
  ASSERT_TRUE(sim.Visible("banner-left-medium"));
  ASSERT_TRUE(sim.Visible("banner-right-medium"));
  Data::RemoveAdsPurchased();
  Run(0.1);
  EXPECT_FALSE(sim.Visible("banner-left-medium"));
  EXPECT_FALSE(sim.Visible("banner-right-medium"));
  // Two separate keys that differ only in case; the purchase has to set both.
  EXPECT_EQ(GetInt("RemoveAds"), 1);
  EXPECT_EQ(GetInt("removeads"), 1);

  // The next visit to the menu asks for banners again; none may show.
  game.engine().scenes().LoadScene("_MainMenu");
  // The same three seconds in which the banners appeared on the first visit.
  Run(3);
  EXPECT_FALSE(sim.Visible("banner-left-medium"));
  EXPECT_FALSE(sim.Visible("banner-right-medium"));
}

TEST_F(MainMenuSceneTest, GrantsDuringAnotherSceneAreSavedAndShownOnReturn) {
  Boot();
  game.engine().scenes().LoadScene("Elsewhere");
  Run(0.1);
  // The grants below are meant to run without a menu, so the test stops if the old instance is
  // still reachable.
  ASSERT_FALSE(MainMenuScript::_instance) << "the menu is gone with its scene";
  Data::GoldAddition(2000);
  Data::UnlockAllPurchased();
  EXPECT_EQ(GetInt("Total_Coins"), 2000);
  EXPECT_EQ(GetInt("Unlocked_Car3"), 1);
  // The same 20 as with the menu loaded, though no level screen exists here to count its buttons.
  EXPECT_EQ(GetInt("UnlockedMission"), 20);

  game.engine().scenes().LoadScene("_MainMenu");
  // Long enough for the header's count-up to reach the full balance.
  Run(0.5);
  EXPECT_EQ(Text("/Canvas/StorePanel/Box/StoreCoins/Value"), "2000");
  EXPECT_EQ(Text("/Canvas/Header/Coins/Value"), "2000");
}

}  // namespace
}  // namespace menu_scene_test
