// The level countdown of mission and career play: seconds shown on screen that
// run down with game time and fail the level when they reach zero. Sits on
// the level controller's object, which forwards its timer operations here.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Text;
}

class GamePlayScript;

class TimerScript : public engine::Component {
 public:
  float timeVal = 15;
  bool stop = true;
  engine::Ref<engine::Text> timeText;  // its parent object is the timer panel
  bool once = false;

  void StartTimer(float time);
  void StartTimer();
  void StopTimer(bool showTimer);

  void Update() override;

 private:
  // The level controller to fail: the current one, else the one on this object.
  GamePlayScript* Level() const;
  void SetPanelShown(bool shown);
};
