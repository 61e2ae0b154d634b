#include "ads/CustomAdCaller.h"

#include <string>

#include "ads/DelayAdTimer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace {

constexpr double kPanelShownSeconds = 1.5;
constexpr double kHideAfterSeconds = 1.0;
constexpr float kNextCountdownSeconds = 60;

void Hide(engine::GameObject* object) {
  if (object) object->SetActive(false);
}

}  // namespace

void CustomAdCaller::OnEnable() {
  Invoke(
      "WaitToAdLoad", [this] { WaitToAdLoad(); }, kPanelShownSeconds);
}

void CustomAdCaller::AdmobInterstitail() {
  if (!MaxAdsCaller) {
    engine::Debug::LogError("CustomAdCaller has no MaxAdsCaller to activate");
    return;
  }
  // A callback that throws while the object wakes is logged by the engine.
  MaxAdsCaller->SetActive(true);
}

void CustomAdCaller::InternetResponce(int /*resp*/) {
  AdmobInterstitail();
  RestartCountdown();
}

void CustomAdCaller::WaitToAdLoad() {
  // Without a network there is no ad to wait for: only the countdown starts again.
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable)
    InternetResponce(1);
  else
    RestartCountdown();
  Invoke(
      "HideP", [this] { HideP(); }, kHideAfterSeconds);
}

void CustomAdCaller::HideP() {
  if (DelayAdTimer* timer = DelayAdTimer::Instance.get()) Hide(timer->AdloadingP.get());
  Hide(MaxAdsCaller.get());
}

void CustomAdCaller::RestartCountdown() {
  if (DelayAdTimer* timer = DelayAdTimer::Instance.get()) timer->StartTimer(kNextCountdownSeconds);
}
