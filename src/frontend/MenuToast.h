// A short message over the menu that fades by itself ("Not enough coins"):
// it shows at once, stays for a moment, then fades out and hides. A new
// message replaces the one on show and starts the time again. It counts
// real time, so a paused or frozen clock cannot leave it stuck on screen.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MenuToast : public engine::Component {
 public:
  static constexpr double kHoldSeconds = 1.5;
  static constexpr double kFadeSeconds = 0.5;

  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> background;  // may be absent
  double secondsShown = 0;

  void Update() override;

  // Shows `text` on this component's object (made active).
  void Show(const std::string& text);
  // 1 while held, falling to 0 over the fade.
  static float OpacityAt(double seconds);

 private:
  void KeepColours();
  void ApplyOpacity(float opacity);

  engine::Color labelColour_, backgroundColour_;
  bool coloursKept_ = false;
};
