/*
 * Makes a mode's lock and button follow its bought flag in PlayerPrefs, where a flag that was
 * never written reads as 0 and counts as not bought.
 */
#include "scenes/menu/LevelSelectionModeLock.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"

bool LevelSelectionModeLock::IsBought() const { return engine::PlayerPrefs::GetInt(flagKey, 0) > 0; }

void LevelSelectionModeLock::Refresh() {
  const bool bought = IsBought();
  // The lock must be active exactly when the mode is not bought, so equal values mean it is wrong.
  // Testing first avoids a SetActive call on every frame.
  if (engine::GameObject* lock = lockObject.get(); lock && lock->activeSelf() == bought) lock->SetActive(!bought);
  if (engine::Button* button = modeButton.get()) button->interactable = bought;
}
