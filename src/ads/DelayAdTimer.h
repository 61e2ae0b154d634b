// Free ride's recurring interstitial: a visible countdown, then the
// ad-loading panel (whose CustomAdCaller asks for the ad and restarts the
// countdown). It counts in scaled time and only in free ride, so a paused
// game or any other mode leaves it standing.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Text;
}

class DelayAdTimer : public engine::Component {
 public:
  // The timer of the current scene; none once it is destroyed.
  static engine::Ref<DelayAdTimer> Instance;

  bool stop = true;                            // countdown halted
  float timeVal = 120;                         // seconds until the ad-loading panel shows
  bool once = false;                           // the panel has shown for this countdown
  engine::Ref<engine::GameObject> AdloadingP;  // the ad-loading panel
  engine::Ref<engine::Text> AdText;            // minutes:seconds
  std::string _min, _sec;                      // the last texts shown

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void StartTimer(float time);
  void StopTimer();

  static void ResetStatics();

 private:
  void CountDown();
  void ShowPanelAtZero();
};
