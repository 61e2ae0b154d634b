// The coin store of "_MainMenu": six coin packs on two pages with arrows,
// the unlock-all and remove-ads purchases, a way to the free-coin videos
// and back. Layout (under the canvas):
//   /Canvas/StorePanel                              storePannel, StoreHandler; hidden
//   /Canvas/StorePanel/Box/Packs                    StorePager over Page1 (packs 1-3), Page2 (4-6)
//   /Canvas/StorePanel/Box/Packs/Page1/Pack1 ...    -> StoreHandler.InAppItem(1..6)
//   /Canvas/StorePanel/Box/MoveLeft, MoveRight      -> StoreHandler.MoveLeft/MoveRight, the pager
//   /Canvas/StorePanel/Box/UnlockAll, RemoveAds     -> StoreHandler.BuyUnlockAll/BuyRemoveAds
//   /Canvas/StorePanel/Box/FreeCoins                -> MainMenuScript.WatchVideoStorepanel
//   /Canvas/StorePanel/Box/Back                     -> MainMenuScript.BacktoMM, closes the store
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuRefs.h"

namespace scenes {

// Fills refs.storePanel and refs.store.
void BuildCoinStore(engine::GameObject* canvas, MenuRefs& refs);

}  // namespace scenes
