// The coin store's buttons. A pack button names the pack it stands for in
// the log and opens the in-app store's confirmation for it; the coins come
// once the store reports the pack bought (InAppPurchases, Data.GoldAddition).
// The unlock-all and remove-ads buttons buy those products the same way. The
// paging buttons only log: the page is moved by the panel itself.
#pragma once

#include <optional>

#include "platform/engine/Component.h"

class StoreHandler : public engine::Component {
 public:
  // The coins of pack `a` (1..6), none for any other index.
  static std::optional<int> PackCoins(int a);

  // Logs the pack's "<coins> Coins" line; any other index does nothing.
  void InAppItem(int a);
  void BuyUnlockAll();
  void BuyRemoveAds();
  void MoveLeft();
  void MoveRight();
};
