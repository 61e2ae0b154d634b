// What the window shows over the game on the player's behalf: the simulated
// ads (banners and the full-screen card) and the store's confirmation card.
// The desktop game installs them after boot; a scenario file can ask for
// them (`ads overlay`) to play as a player would, pressing the cards' buttons.
#pragma once

namespace app {

// firstLaunch: the app-open card greets with "Welcome" rather than "Welcome back".
void InstallPlayerOverlays(bool firstLaunch);

}  // namespace app
