// The watch-video store of "_MainMenu": six coin offers (watch 1, 2, 3, 4, 5
// or 10 videos), the unlock-everything offer and the coin bar. Each offer's
// button plays a rewarded video; only the video's reward counts it. Layout:
//   /Canvas/VideoRewards                               WatchVideoStore (always active, so
//                                                      it exists from the menu's first frame)
//   /Canvas/WatchVideoStorePanel                       the panel (watchVideoStore); hidden
//   /Canvas/WatchVideoStorePanel/Box/CoinsBar/Coins    the count-up coin balance
//   /Canvas/WatchVideoStorePanel/Box/Offers/Offer<N>/{Title,Reward,Progress,Watch}
//       Watch: RewardController; its reward -> WatchVideoStore.WatchVideoAd(N)
//   /Canvas/WatchVideoStorePanel/Box/Offers/UnlockEverything/{Info,Watch}
//       both labels are unlockEverything; Watch: RewardController -> MainMenuScript.UnlockAll
//   /Canvas/WatchVideoStorePanel/Box/Back              -> MainMenuScript.BacktoMM, closes it
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuRefs.h"

namespace scenes {

// Fills refs.watchVideoStorePanel, refs.watchVideoStore, refs.coinsBar and
// refs.offerButtons (the six coin offers in code order, then unlock-everything).
void BuildWatchVideoStore(engine::GameObject* canvas, MenuRefs& refs);

}  // namespace scenes
