// The fields and per-frame step shared by the two timed bars (the splash
// bar and the in-menu loading bar): a made-up progress that grows at a set
// rate per second, not a measured one.
//
// loading/bars holds the timed bars on their own, below the ads subsystem:
// the ad-loading overlay sets a bar's rate, while the loader and the splash
// (the rest of loading/) ask the ads subsystem for their app-open ad.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class TimedLoadingBar : public engine::Component {
 public:
  engine::Ref<engine::Image> slider;            // the bar; fill 0..1
  float loadingProgress = 0;                    // 0 to just over 100
  engine::Ref<engine::Text> ShowLoadingAmount;  // the value as a whole percentage
  int multiplaxer = 1;                          // growth in percent per second

 protected:
  // Fill 0, "0%", value 0; the rate stays as it is.
  void ResetBar();
  // Grows the value by this frame's scaled time; true once it is past 100
  // (the bar then shows its last value up to 100).
  bool AdvanceBar();

 private:
  void Show();
};
