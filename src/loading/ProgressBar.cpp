/*
 * Copies the loader's progress to the slider on each Update; without a slider it does nothing.
 */
#include "loading/ProgressBar.h"

#include "loading/DPLoadScreen.h"
#include "platform/engine/GameObject.h"

void ProgressBar::Start() { slider = gameObject()->GetComponent<engine::Slider>(); }

void ProgressBar::Update() {
  if (auto* bar = slider.get()) bar->SetValue(static_cast<float>(DPLoadScreen::Instance()->Progress));
}
