// Tells whether the internet is reachable and fast: pings an address and
// reports whether the echo came back within the time-out in under 120 ms.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/net/Ping.h"

class CheckInternetPing_GF : public engine::Component {
 public:
  // The verdict and the ping, whose time() the caller may read.
  using PingResultAction = std::function<void(bool, const engine::Ping&)>;

  static constexpr int kFastEchoMs = 120;
  static constexpr const char* kDefaultAddressSetting = "connectivity.ping_address";

  // The first checker created.
  static engine::Ref<CheckInternetPing_GF> _instance;

  float timeOut = 1;   // seconds, longest wait for the echo
  float tempTime = 0;  // seconds waited so far; shared by every running check
  bool busy = false;   // a check started through CheckInternetConnection runs

  void Awake() override;

  // Checks the default address unless such a check is running; a refused
  // request's action is never called.
  void CheckInternetConnection(PingResultAction action);
  // Checks ip at once, whatever busy says.
  void CheckPing(const std::string& ip, PingResultAction action);
  engine::Routine StartPing(std::string ip, PingResultAction action);
  void PingFinished(std::shared_ptr<engine::Ping> ping, PingResultAction action);

  static void DeclareSettings();
  static void ResetStatics();
};
