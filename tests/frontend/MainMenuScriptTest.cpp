// The main menu's start-up, its settings and its panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/MainMenuFixture.h"
#include "frontend/WatchVideoStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "state/GameConstants.h"

namespace frontend_test {
namespace {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;

// Sleep timeout and time scale are first moved off the values checked below, so those checks pass
// only if start-up writes them. A time scale of 0 also shows that the first frame still starts the
// menu while the game clock stands still.
TEST_F(MainMenuTest, AFirstStartShowsNoCoinsSixtyXPEverythingOnAndHigh) {
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
  engine::Time::SetTimeScale(0);
  MainMenuScript* menu = StartMenu();
  for (const auto* coins : {&menu->_COINSobject, &menu->_COINSobject2, &menu->_COINSobject3})
    EXPECT_EQ(Shown(*coins), "0");
  EXPECT_EQ(Shown(menu->_XPobject), "60");
  // Total_XP was absent, so reading 60 here proves that start-up stores the value as well as
  // displaying it.
  EXPECT_EQ(GetInt("Total_XP"), 60);
  EXPECT_TRUE(Active(menu->SoundOnOutline));
  EXPECT_FALSE(Active(menu->SoundOffOutline));
  EXPECT_TRUE(Active(menu->MusicOnOutline));
  EXPECT_FALSE(Active(menu->MusicOffOutline));
  EXPECT_EQ(Sounds::soundsVol, 1);
  EXPECT_EQ(Sounds::musicVol, 1);
  EXPECT_EQ(menu->GraphicText->text, "HIGH");
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(MainMenuScript::_instance.get(), menu);
  ASSERT_NE(Sounds::GetMusicAudio(music), nullptr) << "the menu music plays";
}

// Coins and XP are treated differently at start-up: the stored 1234 coins are read and kept, while
// the stored 7 XP is replaced by 60.
TEST_F(MainMenuTest, EveryVisitResetsXPAndShowsTheStoredBalances) {
  SetInt("Total_Coins", 1234);
  SetInt("Total_XP", 7);
  MainMenuScript* menu = StartMenu();
  EXPECT_EQ(menu->totalCoins, 1234);
  EXPECT_EQ(menu->totalXP, 60);
  EXPECT_EQ(Shown(menu->_COINSobject3), "1234");

  // Calling InitializeCoins by hand shows that it reads the preference afresh: the running menu
  // had 1234, and 40 was stored behind its back. The display is hidden first because the call must
  // also switch it back on.
  SetInt("Total_Coins", 40);
  menu->_COINSobject->SetActive(false);
  menu->InitializeCoins();
  EXPECT_EQ(Shown(menu->_COINSobject), "40");
  EXPECT_TRUE(Active(menu->_COINSobject)) << "the balances are shown again";
}

// Stored values 0 to 2 map to quality level 3 plus the value, so 1 gives 4. Values outside that
// range, negative ones included, end up at HIGH and level 5, the same as a missing key.
TEST_F(MainMenuTest, TheStoredGraphicsValueChoosesTextAndQualityLevel) {
  struct Case {
    int stored;  // -100: absent
    const char* text;
    int level;
  };
  for (const Case& c : std::vector<Case>{{-100, "HIGH", 5},
                                         {0, "LOW", 3},
                                         {1, "MEDIUM", 4},
                                         {2, "HIGH", 5},
                                         {3, "HIGH", 5},
                                         {9, "HIGH", 5},
                                         {-1, "HIGH", 5}}) {
    engine::PlayerPrefs::DeleteAll();
    if (c.stored != -100) SetInt("GraphicVal", c.stored);
    // Level 0 is expected by no case, so a level left over from the previous round can't make the
    // next one pass.
    engine::QualitySettings::SetQualityLevel(0);
    MainMenuScript* menu = MakeMenu();
    // No frame has run for this menu, so the graphics step is tested without the rest of the
    // start-up.
    menu->InitializeGraphicSettings();
    EXPECT_EQ(menu->GraphicText->text, c.text) << c.stored;
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level) << c.stored;
  }
}

// The selector position is separate from the stored value. With 2 stored, one step forward gives 1
// and MEDIUM; a selector that started at the stored 2 would have wrapped to 0 and shown LOW.
TEST_F(MainMenuTest, TheGraphicsSelectorStartsAtZeroOnEveryVisit) {
  SetInt("GraphicVal", 2);
  MainMenuScript* menu = StartMenu();
  menu->NextSetting();
  EXPECT_EQ(menu->GraphicText->text, "MEDIUM") << "the selector was at 0, not at the stored HIGH";
  EXPECT_EQ(GetInt("GraphicVal"), 1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);

  // The second menu starts in the same app run with 1 now stored. Stepping back from the stored 1
  // would give 0, so the 2 below can only come from a selector that began at 0 again.
  MainMenuScript* next = StartMenu("NextVisit");
  next->PreviousSetting();
  EXPECT_EQ(next->GraphicText->text, "HIGH") << "from 0 backwards wraps to 2";
  EXPECT_EQ(GetInt("GraphicVal"), 2);
}

// Both loops use one menu, so the second continues where the first stopped. Forward from 0 the
// stored values are 1, 2, 0, 1; backward from that 1 they are 0, 2, 1, 0.
TEST_F(MainMenuTest, TheSelectorWrapsOverItsThreeChoices) {
  MainMenuScript* menu = StartMenu();
  std::vector<int> forward, backward;
  for (int press = 0; press < 4; ++press) {
    menu->NextSetting();
    forward.push_back(GetInt("GraphicVal"));
  }
  for (int press = 0; press < 4; ++press) {
    menu->PreviousSetting();
    backward.push_back(GetInt("GraphicVal"));
  }
  EXPECT_EQ(forward, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(backward, (std::vector<int>{0, 2, 1, 0}));
  EXPECT_EQ(Clicks(), 8) << "every move goes through the clicking GraphicSettingButton";
}

// InitializeSounds acts only on 0 and 1. Other stored values must leave volumes and outlines
// alone, so each is first put into a state that neither switch position would leave.
TEST_F(MainMenuTest, StoredSoundValuesOtherThanZeroAndOneChangeNothing) {
  for (int odd : {2, -1, 7}) {
    SetInt("SoundVal", odd);
    SetInt("MusicVal", odd);
    MainMenuScript* menu = MakeMenu();
    // A volume of 0.25 differs from both the 0 of the off branch and the 1 of the on branch, so
    // running either by mistake would show.
    Sounds::soundsVol = Sounds::UISoundsVol = Sounds::musicVol = 0.25f;
    // Both sound outlines are on and both music outlines are off. A real switch leaves exactly one
    // of each pair active, so any write to a pair breaks one of the checks.
    menu->SoundOnOutline->SetActive(true);
    menu->SoundOffOutline->SetActive(true);
    menu->MusicOnOutline->SetActive(false);
    menu->MusicOffOutline->SetActive(false);
    menu->InitializeSounds();
    EXPECT_EQ(Sounds::soundsVol, 0.25f) << odd;
    EXPECT_EQ(Sounds::UISoundsVol, 0.25f) << odd;
    EXPECT_EQ(Sounds::musicVol, 0.25f) << odd;
    EXPECT_TRUE(Active(menu->SoundOnOutline) && Active(menu->SoundOffOutline)) << odd;
    EXPECT_FALSE(Active(menu->MusicOnOutline) || Active(menu->MusicOffOutline)) << odd;
  }
}

TEST_F(MainMenuTest, TheSwitchesApplyAtOnceAndAreStored) {
  MainMenuScript* menu = StartMenu();
  menu->SoundOff();
  // The default of 1 makes a missing key fail here: the 0 has to have been stored by SoundOff.
  EXPECT_EQ(GetInt("SoundVal", 1), 0);
  EXPECT_EQ(Sounds::soundsVol, 0);
  EXPECT_EQ(Sounds::UISoundsVol, 0) << "the interface sounds follow the sound switch";
  EXPECT_EQ(Sounds::musicVol, 1) << "music is a channel of its own";
  EXPECT_FALSE(Active(menu->SoundOnOutline));
  EXPECT_TRUE(Active(menu->SoundOffOutline));

  menu->MusicOff();
  EXPECT_EQ(GetInt("MusicVal", 1), 0);
  EXPECT_EQ(Sounds::musicVol, 0);
  EXPECT_TRUE(Active(menu->MusicOffOutline));
  EXPECT_FALSE(Active(menu->MusicOnOutline));

  menu->SoundOn();
  menu->MusicOn();
  EXPECT_EQ(GetInt("SoundVal"), 1);
  EXPECT_EQ(GetInt("MusicVal"), 1);
  EXPECT_EQ(Sounds::UISoundsVol, 1);
  EXPECT_EQ(Sounds::musicVol, 1);
  EXPECT_EQ(Clicks(), 0) << "the switches do not click";

  // A later visit applies what was stored.
  menu->SoundOff();
  // The volumes are class-wide and already 0 from the first menu, so they would prove nothing
  // here. The new menu has outline objects of its own, and these show that its start-up read the
  // stored 0.
  MainMenuScript* next = StartMenu("NextVisit");
  EXPECT_TRUE(Active(next->SoundOffOutline));
  EXPECT_FALSE(Active(next->SoundOnOutline));
}

TEST_F(MainMenuTest, ThePanelHandlersShowAndHideTheirPanels) {
  MainMenuScript* menu = StartMenu();
  menu->CarSelection();
  EXPECT_TRUE(Active(menu->selectionPannel));
  EXPECT_FALSE(Active(menu->_MMobject));

  // CarSelection has just hidden the main panel, so it is shown again, and the level panel is
  // hidden. Otherwise the checks after PlayLevelSelection would hold without the call doing
  // anything.
  menu->_MMobject->SetActive(true);
  menu->_LSSobject->SetActive(false);
  menu->PlayLevelSelection();
  EXPECT_FALSE(Active(menu->_MMobject));
  EXPECT_TRUE(Active(menu->_LSSobject));
  EXPECT_TRUE(Active(menu->headerPannel)) << "hidden and shown again";

  menu->settingsPannel->SetActive(false);
  menu->Settings();
  EXPECT_TRUE(Active(menu->settingsPannel));
  menu->CloseSettings();
  EXPECT_FALSE(Active(menu->settingsPannel));
  EXPECT_EQ(Clicks(), 4);
}

// The preferences change after start-up has already applied HIGH and full music volume. LOW and 0
// can therefore come only from Settings() reading the store again when the panel opens.
TEST_F(MainMenuTest, SettingsReappliesWhatIsStored) {
  MainMenuScript* menu = StartMenu();
  SetInt("GraphicVal", 0);
  SetInt("MusicVal", 0);
  menu->Settings();
  EXPECT_EQ(menu->GraphicText->text, "LOW");
  EXPECT_EQ(Sounds::musicVol, 0);
  EXPECT_TRUE(Active(menu->MusicOffOutline));
}

// Either answer clicks, but only true requests a quit. The panel is switched on first so that
// hiding it after the refusal can be observed.
TEST_F(MainMenuTest, TheQuitConfirmation) {
  MainMenuScript* menu = StartMenu();
  menu->exitPannel->SetActive(true);
  menu->OnExit(false);
  EXPECT_FALSE(Active(menu->exitPannel));
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_EQ(Clicks(), 1);

  menu->OnExit(true);
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(Clicks(), 2) << "the click comes before quitting";
}

// The button number is stored unchanged under SelectedLevel: 3 in, 3 stored. The two clicks
// counted are those of PlayLevel and BacktoMM together.
TEST_F(MainMenuTest, PlayLevelRemembersTheButton) {
  MainMenuScript* menu = StartMenu();
  menu->PlayLevel(3);
  EXPECT_EQ(GetInt("SelectedLevel"), 3);
  menu->BacktoMM();
  EXPECT_EQ(Clicks(), 2);
}

// The four handlers take their addresses from different places: two from GameConstants, one from
// the settings, and the rating page is built from the application identifier. Each handler is
// called through a member pointer and compared with the last address opened.
TEST_F(MainMenuTest, TheExternalPagesOpenTheirSettingsAddresses) {
  GameConstants::_PrivacyPolicy = "https://example.org/privacy";
  GameConstants::_MoreApps = "https://example.org/apps";
  engine::Settings::Instance().Set("links.maker_games", "market://search?q=pub:Maker");
  MainMenuScript* menu = StartMenu();
  struct Case {
    void (MainMenuScript::*open)();
    std::string address;
  };
  for (const Case& c :
       std::vector<Case>{{&MainMenuScript::PrivacyPolicy, "https://example.org/privacy"},
                         {&MainMenuScript::MoreApps, "https://example.org/apps"},
                         {&MainMenuScript::btn_MoreGameClick, "market://search?q=pub:Maker"},
                         {&MainMenuScript::RateUs, "market://details?id=" + engine::Application::identifier()}}) {
    (menu->*c.open)();
    EXPECT_EQ(eng.app().lastOpenedUrl, c.address);
  }
  EXPECT_EQ(Clicks(), 3) << "the maker's games button does not click";
}

// The empty address and the file address are each refused with one log line, and neither reaches
// the list of opened addresses.
TEST_F(MainMenuTest, AnEmptyOrUnsafeAddressOpensNothing) {
  MainMenuScript* menu = StartMenu();
  menu->PrivacyPolicy();  // empty in the shipped configuration
  GameConstants::_MoreApps = "file:///etc/passwd";
  menu->MoreApps();
  EXPECT_TRUE(eng.app().openedUrls.empty());
  EXPECT_EQ(lines->CountContaining("OpenURL: refused"), 2);
}

// One frame is 1/60 s, so the two waits are 114 and 12 frames. They put the checks at about 1.9 s
// and 2.1 s, on either side of the repeat. Only the banner request repeats; the interstitial check
// stays at one.
TEST_F(MainMenuTest, TheBannersAreAskedForAtStartAndAgainTwoSecondsLater) {
  StartMenu();
  EXPECT_EQ(lines->CountContaining("ADsShower.ShowBanner"), 1);
  EXPECT_EQ(lines->CountContaining("ADsShower.CheckInterstitalIsLoaded"), 1);
  Seconds(1.9);
  EXPECT_EQ(lines->CountContaining("ADsShower.ShowBanner"), 1);
  Seconds(0.2);
  EXPECT_EQ(lines->CountContaining("ADsShower.ShowBanner"), 2);
  EXPECT_EQ(lines->CountContaining("ADsShower.CheckInterstitalIsLoaded"), 1);
}

// The menu is never handed the store: UnlockAll has to find it. Each test that uses Store()
// creates it after the menu's first frame and runs no further frame before calling UnlockAll.
class UnlockAllTest : public MainMenuTest {
 public:
  WatchVideoStore* Store() { return engine::GameObject::Create("Store")->AddComponent<WatchVideoStore>(); }
};

// No unlocklevel is stored beforehand, so 4 is the count after the very first video.
TEST_F(UnlockAllTest, CountsOneVideoWhileTheCountdownRuns) {
  MainMenuScript* menu = StartMenu();
  Store();
  menu->UnlockAll();
  EXPECT_EQ(GetInt("unlocklevel"), 4);
  EXPECT_EQ(GameConstants::watchVideoAdCount, 7);
}

TEST_F(UnlockAllTest, WithTheCountdownAtZeroChangesNothing) {
  SetInt("unlocklevel", 0);
  MainMenuScript* menu = StartMenu();
  Store();
  // The offer count is taken before the call, so the test doesn't depend on its starting value.
  const int offer = GameConstants::watchVideoAdCount;
  menu->UnlockAll();
  // With 5 as the default, a deleted key would read as 5; the 0 must still be stored.
  EXPECT_EQ(GetInt("unlocklevel", 5), 0);
  EXPECT_EQ(GameConstants::watchVideoAdCount, offer);
  EXPECT_EQ(GetInt("Unlocked_Car5"), 0);
}

// All three calls have to return normally when there is no store. UnlockAll then writes no
// countdown, and both panels are active afterwards.
TEST_F(UnlockAllTest, WithoutAStoreDoesNothing) {
  MainMenuScript* menu = StartMenu();
  menu->UnlockAll();
  menu->OpenStore();
  menu->WatchVideoStorepanel();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("unlocklevel"));
  EXPECT_TRUE(Active(menu->storePannel));
  EXPECT_TRUE(Active(menu->watchVideoStore));
}

}  // namespace
}  // namespace frontend_test
