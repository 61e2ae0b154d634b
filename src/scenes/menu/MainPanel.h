// The main panel of "_MainMenu" and the menu's top bar. Layout:
//   /Canvas/MainPanel                           _MMobject
//   /Canvas/MainPanel/Play                      -> MainMenuScript.PlayLevelSelection
//   /Canvas/MainPanel/Garage, Store, FreeCoins  -> CarSelection, OpenStore, WatchVideoStorepanel
//   /Canvas/MainPanel/MoreApps, MoreGames, RateUs, PrivacyPolicy  the external pages
//   /Canvas/MainPanel/Quit                      opens the quit confirmation
//   /Canvas/MainPanel/PromoStrip, IncentiveRating  promotion slots and the rating panel
//                                               (MainPanelPromo.h)
//   /Canvas/Header                              headerPannel: the top bar over every screen
//   /Canvas/Header/Coins, XP                    _COINSobject, _XPobject; child 0 "Value" (the
//                                               coins count up each time the bar is shown)
//   /Canvas/Header/SettingsButton               -> MainMenuScript.Settings
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Icon.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/MenuRefs.h"

namespace scenes {

// A balance: as child 0 the "Value" text the menu writes, then its caption
// and its icon (a coin, or the XP star).
engine::GameObject* AddBalanceDisplay(engine::GameObject* parent, const std::string& name, const UiBox& box,
                                      const std::string& caption, engine::IconShape icon);

// Fills refs.mainPanel; the Quit button opens the menu's exitPannel. The
// second and third coin displays are the garage's and the coin store's.
void BuildMainPanel(MenuRefs& refs);
// Fills refs.headerPanel, refs.coins1 and refs.xp. Built after the screens so
// it draws above them.
void BuildMenuHeader(MenuRefs& refs);

}  // namespace scenes
