/*
 * Pings an address from a coroutine that polls once per frame until the echo arrives or the
 * time-out passes, then hands the verdict to the caller's action. Default-address checks enter
 * through a busy gate, and PingFinished reopens it.
 */
#include "analytics/CheckInternetPing_GF.h"

#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"

engine::Ref<CheckInternetPing_GF> CheckInternetPing_GF::_instance;

namespace {
// A public DNS server: always up, and answers echo requests.
constexpr const char* kPublicDnsAddress = "8.8.8.8";
}  // namespace

void CheckInternetPing_GF::DeclareSettings() {
  engine::Settings::Instance().Declare(kDefaultAddressSetting, kPublicDnsAddress,
                                       "the address the internet check pings (a public DNS server)");
}

void CheckInternetPing_GF::ResetStatics() { _instance = nullptr; }

void CheckInternetPing_GF::Awake() {
  if (!_instance) _instance = this;
}

void CheckInternetPing_GF::CheckInternetConnection(PingResultAction action) {
  if (busy) return;
  busy = true;
  CheckPing(engine::Settings::Instance().Get<std::string>(kDefaultAddressSetting), std::move(action));
}

void CheckInternetPing_GF::CheckPing(const std::string& ip, PingResultAction action) {
  StartCoroutine(StartPing(ip, std::move(action)));
}

// Parameters are taken by value because the coroutine outlives the CheckPing call whose ip is only
// a reference.
engine::Routine CheckInternetPing_GF::StartPing(std::string ip, PingResultAction action) {
  auto ping = std::make_shared<engine::Ping>(std::move(ip));
  while (!ping->isDone() && tempTime < timeOut) {
    tempTime += engine::Time::deltaTime();
    co_await engine::EndOfFrame{};
  }
  PingFinished(std::move(ping), std::move(action));
}

void CheckInternetPing_GF::PingFinished(std::shared_ptr<engine::Ping> ping, PingResultAction action) {
  // Must be computed before tempTime is cleared, or a timed-out ping would look in time. An echo
  // of 119 ms passes, one of 120 does not.
  const bool verdict = tempTime < timeOut && ping->time() < kFastEchoMs;
  // Cleared before the action runs, so the action may itself start another check.
  busy = false;
  tempTime = 0;
  if (action) action(verdict, *ping);
}
