// What a rewarded ad reports the player has earned.
#pragma once

#include <string>

namespace engine::ads {

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

}  // namespace engine::ads
