/*
 * Runs the main menu on top of the saved preferences. Start resets the per-visit state, publishes
 * the controller in _instance, then loads balances and settings and asks for ads. Panel changes go
 * through Open, and the two store openers also call StoreEnable on WatchVideoStore if one exists.
 * The preferences hold the balances, and InitializeCoins copies them to totalCoins, totalXP and
 * the displays, so code that changes a balance has to call it afterwards for the menu to show it.
 */
#include "frontend/MainMenuScript.h"

#include <string>

#include "ads/ADsShower.h"
#include "audio/SoundManager.h"
#include "frontend/MenuToast.h"
#include "frontend/WatchVideoStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace {

using Sounds = TovikTools::SoundManager::SoundManager;

constexpr const char* kMakerGamesSetting = "links.maker_games";
constexpr const char* kDefaultMakerGames = "https://play.google.com/store/apps/developer?id=Crust+Courier";
constexpr const char* kRateUsPrefix = "market://details?id=";
constexpr double kBannerRetrySeconds = 2;
constexpr int kUnlockEverythingOffer = 7;

WatchVideoStore* Store() { return WatchVideoStore::_instance.get(); }

}  // namespace

engine::Ref<MainMenuScript> MainMenuScript::_instance;

void MainMenuScript::Start() {
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // Collisions drain XP during a level; each visit to the menu starts afresh.
  engine::PlayerPrefs::SetInt(PrefKeys::kTotalXP, kMenuXP);
  // Puts back normal speed in case the scale was changed before the menu loaded.
  engine::Time::SetTimeScale(1);
  _instance = this;
  Sounds::PlayMusic(mmSound);
  // Has to come after the XP write above, so that the display shows 60 and not what the last level
  // left.
  InitializeCoins();
  InitializeGraphicSettings();
  InitializeSounds();
  ADsShower::ShowBanner();
  // Asks for the banner a second time after 2 seconds, which covers a first request that showed
  // nothing.
  Invoke(
      "LoadBanner", [this] { LoadBanner(); }, kBannerRetrySeconds);
  ADsShower::CheckInterstitalIsLoaded();
}

void MainMenuScript::LoadBanner() { ADsShower::ShowBanner(); }

void MainMenuScript::ShowToast(const std::string& text) {
  // Without a toast the message is dropped silently.
  if (MenuToast* shown = toast.get()) shown->Show(text);
}

// --- Balances -------------------------------------------------------------------

void MainMenuScript::InitializeCoins() {
  Open(_COINSobject, true);
  Open(_XPobject, true);
  totalCoins = engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, GameConstants::_TotalCoins);
  totalXP = engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, GameConstants::_TotalCoins);
  ShowBalance(_COINSobject, totalCoins);
  ShowBalance(_COINSobject2, totalCoins);
  ShowBalance(_COINSobject3, totalCoins);
  ShowBalance(_XPobject, totalXP);
}

// Any gap in the chain from display to child 0 to its text widget skips that display, so a scene
// may leave one unset.
void MainMenuScript::ShowBalance(const ObjectRef& display, int value) const {
  engine::GameObject* object = display.get();
  engine::GameObject* child = object ? object->GetChild(0) : nullptr;
  engine::Text* text = child ? child->GetComponent<engine::Text>() : nullptr;
  if (text) text->text = std::to_string(value);
}

void MainMenuScript::Open(const ObjectRef& panel, bool shown) const { SetShown(panel, shown); }

// --- Panels -----------------------------------------------------------------------

void MainMenuScript::ButtonClickSound() { Sounds::PlayUISound(buttonClick); }

void MainMenuScript::CarSelection() {
  ButtonClickSound();
  Open(selectionPannel, true);
  Open(_MMobject, false);
}

void MainMenuScript::PlayLevelSelection() {
  Open(headerPannel, false);
  ButtonClickSound();
  Open(_MMobject, false);
  Open(_LSSobject, true);
  // Re-showing the header replays its counters' count-up.
  Open(headerPannel, true);
}

void MainMenuScript::OpenStore() {
  ButtonClickSound();
  Open(headerPannel, false);
  Open(storePannel, true);
  Open(headerPannel, true);
  if (WatchVideoStore* store = Store()) store->StoreEnable();
}

void MainMenuScript::WatchVideoStorepanel() {
  ButtonClickSound();
  Open(watchVideoStore, true);
  if (WatchVideoStore* store = Store()) store->StoreEnable();
}

void MainMenuScript::Settings() {
  // Reloads the stored choices first, so the highlights and the quality text are right when the
  // panel appears.
  InitializeSounds();
  InitializeGraphicSettings();
  ButtonClickSound();
  Open(settingsPannel, true);
}

void MainMenuScript::CloseSettings() {
  ButtonClickSound();
  Open(settingsPannel, false);
}

void MainMenuScript::BacktoMM() { ButtonClickSound(); }

void MainMenuScript::OnExit(bool isQuit) {
  ButtonClickSound();
  if (isQuit)
    engine::Application::Quit();
  else
    Open(exitPannel, false);
}

void MainMenuScript::UnlockAll() {
  WatchVideoStore* store = Store();
  // UnlockAllLevel runs whenever a store exists, and its result decides the rest: above 0 a video
  // starts for this offer, at 0 or below none does.
  if (store && store->UnlockAllLevel() > 0) store->WatchVideoAd(kUnlockEverythingOffer);
}

void MainMenuScript::PlayLevel(int i) {
  ButtonClickSound();
  // Only the choice is saved; no scene is loaded here.
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedLevel, i);
}

// --- External pages ----------------------------------------------------------------
// Application::OpenURL opens http, https and market addresses only, so an
// empty or odd setting is refused there with a log line.

void MainMenuScript::MoreApps() {
  ButtonClickSound();
  engine::Application::OpenURL(GameConstants::_MoreApps);
}

void MainMenuScript::btn_MoreGameClick() {
  engine::Application::OpenURL(engine::Settings::Instance().Get<std::string>(kMakerGamesSetting));
}

void MainMenuScript::RateUs() {
  ButtonClickSound();
  // The identifier is read at run time, so a build with another package name opens its own store
  // entry.
  engine::Application::OpenURL(kRateUsPrefix + engine::Application::identifier());
}

void MainMenuScript::PrivacyPolicy() {
  ButtonClickSound();
  engine::Application::OpenURL(GameConstants::_PrivacyPolicy);
}

void MainMenuScript::DeclareSettings() {
  // Declares the key that btn_MoreGameClick reads, together with its default address.
  engine::Settings::Instance().Declare(kMakerGamesSetting, kDefaultMakerGames,
                                       "address of the store page that lists the maker's games");
}

// Callers that test _instance find no menu from here until the next Start.
void MainMenuScript::ResetStatics() { _instance = nullptr; }
