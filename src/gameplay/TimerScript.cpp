#include "gameplay/TimerScript.h"

#include <cmath>
#include <limits>
#include <string>

#include "gameplay/GamePlayScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace {

// Whole seconds, the fraction dropped (so anything between -1 and 1 reads
// "0"); far-out values stop at the int range instead of wrapping.
std::string WholeSeconds(float seconds) {
  if (std::isnan(seconds)) return "0";
  constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
  const float kept = std::fmax(-kMax, std::fmin(kMax, seconds));
  return std::to_string(static_cast<int>(kept));
}

}  // namespace

void TimerScript::StartTimer(float time) {
  timeVal = time;
  StartTimer();
}

void TimerScript::StartTimer() {
  stop = false;
  once = false;
  SetPanelShown(true);
}

void TimerScript::StopTimer(bool showTimer) {
  stop = true;
  once = false;
  if (!showTimer) SetPanelShown(false);
}

void TimerScript::Update() {
  if (!stop) {
    timeVal -= engine::Time::deltaTime();
    if (timeText) timeText->text = WholeSeconds(timeVal);
  }
  // Checked while frozen too: a stopped countdown already at 0 still fails.
  if (timeVal <= 0 && !once) {
    if (GamePlayScript* level = Level()) level->LevelFailed();
    StopTimer(false);
    once = true;
  }
}

GamePlayScript* TimerScript::Level() const {
  if (GamePlayScript* current = GamePlayScript::_instance.get()) return current;
  return gameObject()->GetComponent<GamePlayScript>();
}

void TimerScript::SetPanelShown(bool shown) {
  if (!timeText) return;
  if (engine::GameObject* panel = timeText->gameObject()->parent()) panel->SetActive(shown);
}
