// A balance display that shows the balance at once each time it becomes
// active. Sits on the object of the text widget it writes.
#pragma once

#include "platform/engine/Component.h"

class CoinsText1 : public engine::Component {
 public:
  enum class Currency { Coins = 0, XP = 1 };

  Currency current = Currency::Coins;  // Coins reads "Total_Coins", any other "Total_XP"
  int temp = 0;                        // the balance read when it became active

  void OnEnable() override;
};
