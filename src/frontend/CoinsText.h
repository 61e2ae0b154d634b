// A balance display that counts up from 0 each time it becomes active, in
// steps of 200 every 0.01 s of scaled time; the balance itself is written
// right after the step that reaches it (450: 0, 200, 400 and at once 450).
// Sits on the object of the text widget it writes.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class CoinsText : public engine::Component {
 public:
  enum class Currency { Coins = 0, XP = 1 };

  static constexpr int kStep = 200;
  static constexpr double kStepSeconds = 0.01;

  Currency current = Currency::Coins;  // Coins reads "Total_Coins", any other "Total_XP"
  int temp = 0;                        // the balance read when it became active

  void OnEnable() override;

 private:
  engine::Routine CountUp();
  void Show(int value);
};
