// The purchase and reward entry points: completed purchases and watched
// rewarded videos reach the saved state through these. They sit with the
// front end, whose garage, level selection and stores they update: a grant
// whose screen is on show goes through that screen's controller, so the menu
// updates at once; with no menu (during a level) its saved-state part is
// written here, so nothing paid for is lost. Lives on a kept start-up object
// that also starts the error-reporting service.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class Data : public engine::Component {
 public:
  // Every mission the unlock-everything grant opens while no level
  // selection screen is there to count its buttons.
  static constexpr int kMissionCount = 20;

  // Logs "<coins> Gold Added", adds the coins to "Total_Coins" and refreshes
  // the menu's balances. Amounts of 0 or less are refused with a warning.
  static void GoldAddition(int coins);
  // Every bike and every mission unlocked; logs "Unlock All Purchased".
  static void UnlockAllPurchased();
  // Writes "RemoveAds" = 1 and "removeads" = 1 and hides the banners on show.
  static void RemoveAdsPurchased();
  // Logs "Reward Received" and counts the video for the store's selected offer.
  static void RewardedAdWatched();

  void Awake() override;
  void Start() override;

  // The kept "Data" object of the start-up objects.
  static Data* CreatePersistent();
};
