/*
 * Passes game code's questions on to the probe that PingService started.
 */
#include "platform/net/Ping.h"

#include "platform/net/PingService.h"

namespace engine {

// ip_ is declared before probe_, so it is filled when Start reads it.
Ping::Ping(std::string address) : ip_(std::move(address)), probe_(PingService::Start(ip_)) {}

bool Ping::isDone() const { return probe_->IsDone(); }

int Ping::time() const { return probe_->IsDone() ? probe_->TimeMs() : -1; }

}  // namespace engine
