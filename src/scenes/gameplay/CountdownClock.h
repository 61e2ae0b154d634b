// The countdown as a clock: the timer writes whole seconds into its own
// text ("67"), which stays as the game keeps it but is not drawn; this shows
// the same time as minutes and seconds ("1:07"), red in the last 10 seconds.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace scenes {

class CountdownClock : public engine::Component {
 public:
  engine::Ref<engine::Text> seconds;  // the timer's text
  engine::Ref<engine::Text> clock;    // what the player reads
  engine::Color normal{1, 1, 1, 1};
  engine::Color warning{1, 0, 0, 1};

  void LateUpdate() override;

  // "67" -> "1:07"; text that is no whole number is shown as it is.
  static std::string AsClock(std::string_view seconds);
  // Whether the time left is in its last 10 seconds.
  static bool Warns(std::string_view seconds);
};

}  // namespace scenes
