// The watch-video offers of the store: watch N videos (1, 2, 3, 4, 5 or 10)
// for coins, with the progress saved per offer, and the unlock-everything
// countdown that unlocks every bike and mission after five videos. Each call
// of WatchVideoCompleted counts one watched video for the offer selected by
// GameConstants.watchVideoAdCount; the scene calls it only from a rewarded
// video's reward (RewardController.adCompletedEvent -> WatchVideoAd(code)).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Text;
}  // namespace engine

class WatchVideoStore : public engine::Component {
 public:
  using TextRef = engine::Ref<engine::Text>;

  // The store created last; none once its scene is gone.
  static engine::Ref<WatchVideoStore> _instance;

  // Progress texts of the coin offers ("<counter>/<N>").
  TextRef watchVideo1, watchVideo2, watchVideo3, watchVideo4, watchVideo5, watchVideo10;
  // Labels of the unlock-everything offer.
  std::vector<TextRef> unlockEverything;
  // Videos counted so far per coin offer, shared by every store.
  static int wV1, wV2, wV3, wV4, wV5, wV10;
  int unlocklevel = 0;  // last value read or written through UnlockAllLevel
  // The store's coin display; re-shown after a payout so its count-up replays.
  engine::Ref<engine::GameObject> CoinsBar;

  // Videos still needed to unlock everything: "unlocklevel", 5 while absent.
  int UnlockAllLevel();
  void UnlockAllLevel(int value);

  void Awake() override;

  // Called by the main menu when the store opens.
  void StoreEnable();
  // Selects offer `a` and counts one watched video for it at once.
  void WatchVideoAd(int a);
  void WatchVideoCompleted();
  void ShowRewardedAd();
  void HandleShowResult();
  void SetEveryThingText();
  // Loads the counters from the preference store and shows them.
  void Init_WatchVideos();

  static void ResetStatics();

 private:
  struct CoinOffer;
  static const std::vector<CoinOffer>& CoinOffers();
  static const CoinOffer* FindCoinOffer(int code);

  void CountCoinOfferVideo(const CoinOffer& offer);
  void CountUnlockEverythingVideo();
  void ReplayCoinsBar();
  void SetEveryLabel(const std::string& text);
};
