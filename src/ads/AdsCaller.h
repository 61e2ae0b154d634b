// Sits on a panel: asks for an interstitial and/or the medium banner when
// the panel is shown, and takes the medium banner down when it is hidden.
#pragma once

#include "platform/engine/Component.h"

class AdsCaller : public engine::Component {
 public:
  bool UseIntersitial = false;  // an interstitial when the panel is shown
  bool UseBigBanner = false;    // the medium banner while the panel is shown
  bool ShowLoading = false;     // the interstitial through the ad-loading screen
  bool UseDelay = false;        // a ready interstitial waits a little longer

  void OnEnable() override;
  void OnDisable() override;

  // For a control: the interstitial as the panel would ask for it.
  void PlayIntersitial();
  void Playinters();
};
