/*
 * Each frame in free ride takes the elapsed time off timeVal and opens the ad-loading panel when
 * it reaches zero. The flag stop halts the counting, and once keeps the panel from opening again
 * on later frames; StartTimer clears both for the next round.
 */
#include "ads/DelayAdTimer.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"

engine::Ref<DelayAdTimer> DelayAdTimer::Instance;

namespace {

// At least two digits, the sign in front: 5 -> "05", -1 -> "-01".
std::string TwoDigits(int value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

}  // namespace

void DelayAdTimer::Awake() {
  Instance = this;
  if (AdloadingP) AdloadingP->SetActive(false);
}

// Leaves timeVal alone, so a re-enabled timer goes on from where it stood.
void DelayAdTimer::OnEnable() {
  stop = false;
  once = false;
}

void DelayAdTimer::Update() {
  if (GameConstants::currentMode != GameConstants::kFreeRideMode) return;
  if (!stop) CountDown();
  if (timeVal <= 0 && !once) ShowPanelAtZero();
}

void DelayAdTimer::CountDown() {
  timeVal -= engine::Time::deltaTime();
  // Floor goes down below zero too: at -0.5 s the minutes read "-01".
  _min = TwoDigits(static_cast<int>(std::floor(timeVal / 60)));
  // Rounded to the nearest, a half to the even neighbour: 59.6 reads 60.
  _sec = TwoDigits(static_cast<int>(std::nearbyint(std::fmod(timeVal, 60.0f))));
  if (AdText) AdText->text = _min + ":" + _sec;
}

void DelayAdTimer::ShowPanelAtZero() {
  if (AdloadingP) AdloadingP->SetActive(true);
  stop = true;
  once = true;
  engine::Debug::Log("activeLoadingBar");
}

void DelayAdTimer::StartTimer(float time) {
  timeVal = time;
  stop = false;
  once = false;
}

void DelayAdTimer::StopTimer() {
  stop = true;
  once = false;
}

void DelayAdTimer::ResetStatics() { Instance = nullptr; }
