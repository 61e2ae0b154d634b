/*
 * Drives one message from Show until it hides itself: Show resets the clock and opacity, then
 * Update adds real time and dims both widgets until 2 seconds have passed.
 */
#include "frontend/MenuToast.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Taken at the first message, when the scene has set both widgets.
void MenuToast::KeepColours() {
  if (coloursKept_) return;
  coloursKept_ = true;
  if (engine::Text* text = label.get()) labelColour_ = text->color;
  if (engine::Image* image = background.get()) backgroundColour_ = image->color;
}

void MenuToast::Show(const std::string& text) {
  // Must run before the first ApplyOpacity, which overwrites the alphas kept here.
  KeepColours();
  if (engine::Text* widget = label.get()) widget->text = text;
  secondsShown = 0;
  gameObject()->SetActive(true);
  ApplyOpacity(1);
}

void MenuToast::Update() {
  secondsShown += engine::Time::unscaledDeltaTime();
  if (secondsShown >= kHoldSeconds + kFadeSeconds) {
    gameObject()->SetActive(false);
    return;
  }
  ApplyOpacity(OpacityAt(secondsShown));
}

float MenuToast::OpacityAt(double seconds) {
  if (seconds <= kHoldSeconds) return 1;
  // At 1.75 seconds half the fade is over, so this gives 0.5.
  return static_cast<float>(std::clamp(1 - (seconds - kHoldSeconds) / kFadeSeconds, 0.0, 1.0));
}

void MenuToast::ApplyOpacity(float opacity) {
  // Scales the original alpha, not the current one, so repeated frames do not compound the fade.
  if (engine::Text* text = label.get()) text->color.a = labelColour_.a * opacity;
  if (engine::Image* image = background.get()) image->color.a = backgroundColour_.a * opacity;
}
