/*
 * Keeps a percentage that grows with frame time and draws it as fill and text.
 */
#include "loading/bars/TimedLoadingBar.h"

#include <string>

#include "platform/engine/Time.h"

void TimedLoadingBar::ResetBar() {
  loadingProgress = 0;
  Show();
}

bool TimedLoadingBar::AdvanceBar() {
  loadingProgress += engine::Time::deltaTime() * static_cast<float>(multiplaxer);
  // Exactly 100 is still shown; at rate 20 the bar passes it after about five seconds.
  if (loadingProgress > 100) return true;
  Show();
  return false;
}

void TimedLoadingBar::Show() {
  if (auto* bar = slider.get()) bar->SetFillAmount(loadingProgress / 100);
  if (auto* text = ShowLoadingAmount.get()) text->text = std::to_string(static_cast<int>(loadingProgress)) + "%";
}
