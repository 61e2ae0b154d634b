// Plays a rigged model's animations. Headless there is nothing to pose; the
// component keeps the named bool parameters its state machine would read
// (a caller's "idle", a customer's "receive"), and code which hands a rider
// over to physics can stop the animation from fighting the ragdoll
// (enabled = false).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  // False for a parameter never set.
  bool GetBool(std::string_view name) const;

 private:
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
