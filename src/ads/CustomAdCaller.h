// Sits on free ride's ad-loading panel: once the panel has shown for a
// moment it triggers the ad through MaxAdsCaller (when there is a network),
// restarts the countdown and then hides the panel and the trigger again.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class CustomAdCaller : public engine::Component {
 public:
  // Activated to trigger the ad; it carries an AdsCaller that shows an interstitial.
  engine::Ref<engine::GameObject> MaxAdsCaller;

  void OnEnable() override;

  void AdmobInterstitail();
  void InternetResponce(int resp);
  void WaitToAdLoad();
  void HideP();

 private:
  static void RestartCountdown();
};
