// The coin store's buttons. A pack button names the pack it stands for in
// the log; there is no store to buy from, so it starts no purchase and
// credits nothing (a bought pack arrives through Data.GoldAddition). The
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
  void MoveLeft();
  void MoveRight();
};
