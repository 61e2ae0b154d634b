/*
 * Turns completed purchases and watched videos into saved state. Each grant looks for the live
 * controller that owns the matching screen and lets it do the work; the unlocks write PlayerPrefs
 * themselves when there is none. Coins are always written here first, and the menu is then told to
 * refresh. The Data object itself only starts the services and survives scene loads, as the grants
 * are static.
 */
#include "frontend/Data.h"

#include <climits>
#include <string>

#include "ads/ADsShower.h"
#include "frontend/CarSelectionScript.h"
#include "frontend/InAppPurchases.h"
#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "frontend/WatchVideoStore.h"
#include "platform/analytics/ErrorReportingSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace {

MainMenuScript* Menu() { return MainMenuScript::_instance.get(); }

// Adds without passing the largest balance a 32-bit key can hold.
int SaturatingAdd(int balance, int coins) { return balance > INT_MAX - coins ? INT_MAX : balance + coins; }

// Goes through the garage when there is one, because its version also updates the buttons on show;
// otherwise just the ownership keys are written.
void UnlockAllBikes() {
  if (MainMenuScript* menu = Menu(); menu && menu->CarSelectionSp) {
    menu->CarSelectionSp->UnlockAllBikes();
    menu->CarSelectionSp->offunlockallbtn();
    return;
  }
  for (int bike = 1; bike <= PrefKeys::kBikeCount; ++bike) engine::PlayerPrefs::SetInt(PrefKeys::UnlockedCar(bike), 1);
}

void UnlockAllMissions() {
  if (MainMenuScript* menu = Menu(); menu && menu->LevelSelection) {
    menu->LevelSelection->UnlockAllLevel();
    return;
  }
  engine::PlayerPrefs::SetInt(PrefKeys::kUnlockedMission, Data::kMissionCount);
}

}  // namespace

void Data::GoldAddition(int coins) {
  // Must precede the addition: SaturatingAdd computes INT_MAX - coins, which would itself overflow
  // for a negative amount.
  if (coins <= 0) {
    engine::Debug::LogWarning("GoldAddition: refused a grant of " + std::to_string(coins) + " coins");
    return;
  }
  engine::Debug::Log(std::to_string(coins) + " Gold Added");
  const int balance = engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, GameConstants::_TotalCoins);
  // Near the limit the balance stops at the top and does not wrap: 2147483600 plus 100 is stored
  // as 2147483647.
  engine::PlayerPrefs::SetInt(PrefKeys::kTotalCoins, SaturatingAdd(balance, coins));
  if (MainMenuScript* menu = Menu()) menu->InitializeCoins();
}

void Data::UnlockAllPurchased() {
  UnlockAllBikes();
  UnlockAllMissions();
  engine::Debug::Log("Unlock All Purchased");
}

void Data::RemoveAdsPurchased() {
  engine::PlayerPrefs::SetInt(PrefKeys::kRemoveAds, 1);
  engine::PlayerPrefs::SetInt(PrefKeys::kRemoveadsPromo, 1);
  // From now on the ads manager refuses new loads and shows; these go now.
  if (!ADsShower::instance) return;
  ADsShower::hideSmallBanners();
  ADsShower::HideRectBanner();
}

void Data::RewardedAdWatched() {
  engine::Debug::Log("Reward Received");
  // The store does the counting; with none open, the video is only logged.
  if (WatchVideoStore* store = WatchVideoStore::_instance.get()) {
    store->WatchVideoCompleted();
    return;
  }
  engine::Debug::LogWarning("RewardedAdWatched: no watch-video store is open to count the video for offer " +
                            std::to_string(GameConstants::watchVideoAdCount));
}

void Data::Awake() {
  engine::ErrorReportingSdk::Initialize();
  InAppPurchases::Listen();  // bought products reach the entry points below
}

// Repeats the call for an object made by CreatePersistent; a Data component added in any other way
// is kept by this one.
void Data::Start() { engine::DontDestroyOnLoad(gameObject()); }

Data* Data::CreatePersistent() {
  engine::GameObject* object = engine::GameObject::Create("Data");
  // Kept at once: the first scene load comes before this component's Start.
  engine::DontDestroyOnLoad(object);
  return object->AddComponent<Data>();
}
