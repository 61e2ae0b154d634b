// Reflection of the main menu's controller, the balance counters, the typing
// texts and the purchase entry points.
#pragma once

namespace frontend {

// Registers MainMenuScript, CoinsText, CoinsText1, AnimatedText, AutoText and
// Data; safe to call more than once.
void BindMainMenuTypes();
// Class-wide fields of the same classes back to a fresh run.
void ResetMainMenuStatics();
// The menu's address settings (the maker's games page).
void DeclareMainMenuSettings();

}  // namespace frontend
