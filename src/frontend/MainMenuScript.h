// The main menu's controller ("_MainMenu"): shows the coin and XP balances,
// applies and changes the stored sound, music and graphics settings, switches
// between the menu's panels, opens the external pages, starts the menu music
// and asks the ad front for the small banners and a preloaded interstitial.
// Other front-end parts reach it through _instance to refresh the balances,
// play the menu click and open the watch-video store.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

class CarSelectionScript;
class LevelSelectionHandler;
class MenuToast;

class MainMenuScript : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // Engine quality level per "GraphicVal": 0 LOW, 1 MEDIUM, anything else HIGH.
  static constexpr int kLowQualityLevel = 3;
  static constexpr int kMediumQualityLevel = 4;
  static constexpr int kHighQualityLevel = 5;
  // XP every visit to the menu starts with.
  static constexpr int kMenuXP = 60;

  // The controller that started last; none once its scene is gone, so
  // callers from other scenes (the purchase entry points) must test it.
  static engine::Ref<MainMenuScript> _instance;

  // --- Scene references ----------------------------------------------------
  ObjectRef _MMobject;        // the main panel
  ObjectRef _LSSobject;       // the level selection screen
  ObjectRef selectionPannel;  // the bike garage
  ObjectRef settingsPannel, exitPannel, headerPannel, storePannel, watchVideoStore;
  // Coin and XP displays: child 0 of each carries the text widget.
  ObjectRef _COINSobject, _COINSobject2, _COINSobject3, _XPobject;
  Clip mmSound;      // menu music
  Clip buttonClick;  // the menu click, on the interface-sound channel
  engine::Ref<CarSelectionScript> CarSelectionSp;
  engine::Ref<LevelSelectionHandler> LevelSelection;
  engine::Ref<engine::Text> GraphicText;  // "LOW", "MEDIUM" or "HIGH"
  // Highlights of the active choice of each on/off pair.
  ObjectRef SoundOnOutline, SoundOffOutline, MusicOnOutline, MusicOffOutline;
  engine::Ref<MenuToast> toast;  // short messages over every panel; may be absent

  // --- State ---------------------------------------------------------------
  int totalCoins = 0, totalXP = 0;  // the balances last read
  int Settingindex = 0;             // the graphics selector; not loaded from "GraphicVal"

  void Start() override;

  // --- Panels --------------------------------------------------------------
  void CarSelection();
  void PlayLevelSelection();
  void OpenStore();
  void WatchVideoStorepanel();
  void Settings();
  void CloseSettings();
  void BacktoMM();
  void OnExit(bool isQuit);  // true quits the app, false closes the confirmation
  void UnlockAll();          // one video toward the unlock-everything countdown

  // --- External pages --------------------------------------------------------
  void MoreApps();
  void btn_MoreGameClick();
  void RateUs();
  void PrivacyPolicy();

  // --- Settings --------------------------------------------------------------
  void PlayLevel(int i);  // remembers the button pressed in "SelectedLevel"
  void GraphicSettingButton(int a);
  void NextSetting();
  void PreviousSetting();
  void SoundOff();
  void SoundOn();
  void MusicOff();
  void MusicOn();
  void InitializeGraphicSettings();
  void InitializeSounds();

  // --- Used by the other menu screens ------------------------------------------
  void ButtonClickSound();
  void InitializeCoins();                   // re-reads and shows both balances
  void LoadBanner();                        // the small banners, asked for again after start-up
  void ShowToast(const std::string& text);  // a message that fades by itself

  // The menu text and engine quality level of a stored "GraphicVal".
  static const char* GraphicName(int graphicVal);
  static int QualityLevelFor(int graphicVal);

  // Declares the address setting of the maker's games page.
  static void DeclareSettings();
  static void ResetStatics();

 private:
  void ApplySound(int soundVal);
  void ApplyMusic(int musicVal);
  void ShowBalance(const ObjectRef& display, int value) const;
  void Open(const ObjectRef& panel, bool shown) const;
};
