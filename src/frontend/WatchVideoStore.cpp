/*
 * Counts watched videos towards the store's offers and keeps the progress in the player
 * preferences. WatchVideoCompleted takes the selected code from GameConstants, looks it up in the
 * offer table and passes it to the coin counter or to the unlock countdown; a code that is neither
 * is only logged. The static counters mirror the saved values and are reloaded from them by
 * Init_WatchVideos, so a change has to be saved before the texts are refreshed.
 */
#include "frontend/WatchVideoStore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "ads/ADsShower.h"
#include "frontend/Data.h"
#include "frontend/MainMenuScript.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

engine::Ref<WatchVideoStore> WatchVideoStore::_instance;
int WatchVideoStore::wV1 = 0;
int WatchVideoStore::wV2 = 0;
int WatchVideoStore::wV3 = 0;
int WatchVideoStore::wV4 = 0;
int WatchVideoStore::wV5 = 0;
int WatchVideoStore::wV10 = 0;

// The counter is a plain pointer because the counters are static; the text is a pointer to member,
// so one table serves every store instance.
struct WatchVideoStore::CoinOffer {
  int videos;  // also the offer's code
  int reward;
  int* counter;
  TextRef WatchVideoStore::*text;
};

namespace {

constexpr int kUnlockEverythingCode = 7;

// A balance at the top of the range stays there instead of wrapping negative.
int AddCoins(int balance, int reward) {
  // The sum is formed in 64 bits because overflowing an int is undefined: 2147483000 + 2000 gives
  // 2147485000, which is then clamped to 2147483647.
  const int64_t sum = static_cast<int64_t>(balance) + reward;
  return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

const std::vector<WatchVideoStore::CoinOffer>& WatchVideoStore::CoinOffers() {
  static const std::vector<CoinOffer> offers{
      {1, 500, &wV1, &WatchVideoStore::watchVideo1},   {2, 2000, &wV2, &WatchVideoStore::watchVideo2},
      {3, 3500, &wV3, &WatchVideoStore::watchVideo3},  {4, 8000, &wV4, &WatchVideoStore::watchVideo4},
      {5, 20000, &wV5, &WatchVideoStore::watchVideo5}, {10, 50000, &wV10, &WatchVideoStore::watchVideo10},
  };
  return offers;
}

// Null means no coin offer has this code, which lets WatchVideoCompleted go on to try the unlock
// code. The pointer stays valid because the table is a static constant.
const WatchVideoStore::CoinOffer* WatchVideoStore::FindCoinOffer(int code) {
  for (const CoinOffer& offer : CoinOffers())
    if (offer.videos == code) return &offer;
  return nullptr;
}

int WatchVideoStore::UnlockAllLevel() {
  unlocklevel = engine::PlayerPrefs::GetInt(PrefKeys::kUnlockLevel, PrefKeys::kDefaultUnlockLevel);
  return unlocklevel;
}

void WatchVideoStore::UnlockAllLevel(int value) {
  unlocklevel = value;
  engine::PlayerPrefs::SetInt(PrefKeys::kUnlockLevel, value);
}

void WatchVideoStore::Awake() {
  _instance = this;
  SetEveryThingText();
  Init_WatchVideos();
  ADsShower::ShowBanner();
}

void WatchVideoStore::StoreEnable() { Init_WatchVideos(); }

void WatchVideoStore::WatchVideoAd(int a) {
  GameConstants::watchVideoAdCount = a;
  WatchVideoCompleted();
}

void WatchVideoStore::WatchVideoCompleted() {
  const int code = GameConstants::watchVideoAdCount;
  engine::Debug::Log("ad counter" + std::to_string(code));
  if (const CoinOffer* offer = FindCoinOffer(code))
    CountCoinOfferVideo(*offer);
  else if (code == kUnlockEverythingCode)
    CountUnlockEverythingVideo();
}

void WatchVideoStore::ShowRewardedAd() { WatchVideoCompleted(); }

void WatchVideoStore::HandleShowResult() { WatchVideoCompleted(); }

// For the three-video offer, a counter of 1 becomes 2, is saved and shows "2/3". The next video
// makes it 3, which pays 3500 coins and saves the counter as 0.
void WatchVideoStore::CountCoinOfferVideo(const CoinOffer& offer) {
  int& counter = *offer.counter;
  counter += 1;
  if (counter >= offer.videos) {
    const int balance = engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, 0);
    engine::PlayerPrefs::SetInt(PrefKeys::kTotalCoins, AddCoins(balance, offer.reward));
    counter = 0;
    ReplayCoinsBar();
  }
  // This must come before Init_WatchVideos, which reads the counter back from the preferences and
  // would otherwise replace the new count with the old one.
  engine::PlayerPrefs::SetInt(PrefKeys::WatchVideo(offer.videos), counter);
  Init_WatchVideos();
  // The menu may be gone (a reward arriving in a level): the coins are saved all the same.
  if (MainMenuScript* menu = MainMenuScript::_instance.get()) menu->InitializeCoins();
}

// The countdown is saved at each step. From 5, the first video stores 4 and the fifth reaches 0
// and unlocks everything. A further video goes to -1, unlocks again and is set back to 0.
void WatchVideoStore::CountUnlockEverythingVideo() {
  UnlockAllLevel(UnlockAllLevel() - 1);
  if (UnlockAllLevel() < 1) {
    Data::UnlockAllPurchased();
    UnlockAllLevel(0);
  }
  SetEveryThingText();
}

void WatchVideoStore::ReplayCoinsBar() {
  engine::GameObject* bar = CoinsBar.get();
  if (!bar) return;
  bar->SetActive(false);
  bar->SetActive(true);
}

void WatchVideoStore::Init_WatchVideos() {
  for (const CoinOffer& offer : CoinOffers()) {
    *offer.counter = engine::PlayerPrefs::GetInt(PrefKeys::WatchVideo(offer.videos), PrefKeys::kDefaultWatchVideo);
    // An unbound text is skipped, but its counter has been loaded all the same.
    if (engine::Text* text = (this->*offer.text).get())
      text->text = std::to_string(*offer.counter) + "/" + std::to_string(offer.videos);
  }
}

// With 3 left the labels read "Watch 3 Ads to Unlock All"; at 0 or below they read "AllPurchased".
void WatchVideoStore::SetEveryThingText() {
  const int left = UnlockAllLevel();
  if (left >= PrefKeys::kDefaultUnlockLevel) return;  // the scene's own text stays
  if (left >= 1)
    SetEveryLabel("Watch " + std::to_string(left) + " Ads to Unlock All");
  else
    SetEveryLabel("AllPurchased");
}

void WatchVideoStore::SetEveryLabel(const std::string& text) {
  for (const TextRef& label : unlockEverything)
    if (engine::Text* widget = label.get()) widget->text = text;
}

// Clears only the values in memory; the saved progress stays and returns with the next
// Init_WatchVideos.
void WatchVideoStore::ResetStatics() {
  _instance = nullptr;
  wV1 = wV2 = wV3 = wV4 = wV5 = wV10 = 0;
}
