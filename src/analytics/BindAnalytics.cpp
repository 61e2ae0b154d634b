/*
 * Makes the analytics bridge, the internet checker and the dependency status values reachable by
 * name through the engine's Registry. Tools can then read or set the bound fields and run the
 * bound operations without compiling against these classes. Small lambdas adapt operations whose
 * parameters a caller by name cannot supply.
 */
#include "analytics/BindAnalytics.h"

#include <string>

#include "analytics/CheckInternetPing_GF.h"
#include "analytics/firebasecall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace analytics {

namespace {

using engine::DependencyStatus;

void BindDependencyStatus(engine::Registry& registry) {
  registry.Enum<DependencyStatus>("DependencyStatus",
                                  {{"Available", DependencyStatus::Available},
                                   {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
                                   {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
                                   {"UnavailableMissing", DependencyStatus::UnavailableMissing},
                                   {"UnavailablePermission", DependencyStatus::UnavailablePermission},
                                   {"UnavailableUpdateRequired", DependencyStatus::UnavailableUpdateRequired},
                                   {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
                                   {"UnavailableOther", DependencyStatus::UnavailableOther}});
}

// Callers from the scenario runner and the dev overlay cannot hand over a
// callback; these report the verdict as an engine log line instead.
void LogVerdict(bool verdict, const engine::Ping& ping) {
  engine::Debug::Log(std::string("internet check ") + ping.ip() + ": " + (verdict ? "True" : "False") + " (" +
                     std::to_string(ping.time()) + " ms)");
}

void BindCheckInternetPing(engine::Registry& registry) {
  registry.Class<CheckInternetPing_GF>("CheckInternetPing_GF", [](engine::ClassBinder<CheckInternetPing_GF>& b) {
    b.StaticField("_instance", &CheckInternetPing_GF::_instance, engine::Access::ReadOnly);
    // Writable even during a check: StartPing compares against timeOut every frame, so a new value
    // takes effect at once.
    b.Field("timeOut", &CheckInternetPing_GF::timeOut);
    b.Field("tempTime", &CheckInternetPing_GF::tempTime);
    b.Field("busy", &CheckInternetPing_GF::busy);
    // Passes through the busy gate, so a call made while such a check runs logs nothing.
    b.Op("CheckInternetConnection", [](CheckInternetPing_GF& self) { self.CheckInternetConnection(LogVerdict); });
    // Skips the busy gate, so every call starts its own ping and coroutine.
    b.Op("CheckPing", [](CheckInternetPing_GF& self, std::string ip) { self.CheckPing(ip, LogVerdict); });
  });
}

void BindAnalyticsBridge(engine::Registry& registry) {
  registry.Class<firebasecall>("firebasecall", [](engine::ClassBinder<firebasecall>& b) {
    // Read-only because InitializeAnalytics sets it after the SDK is configured; setting it from
    // outside would let events through before that.
    b.StaticField("firebaseInitialized", &firebasecall::firebaseInitialized, engine::Access::ReadOnly);
    b.Field("dependencyStatus", &firebasecall::dependencyStatus, engine::Access::ReadOnly);
    // Sends the given text as the event name unchanged, whereas LogSender accepts a catalogue
    // member and looks its name up.
    b.StaticOp("LogGAEvent", [](std::string log) { firebasecall::LogGAEvent(log); });
    b.StaticOp("LogSender", &firebasecall::LogSender);
  });
}

}  // namespace

void BindAnalyticsTypes() {
  auto& registry = engine::Registry::Instance();
  BindDependencyStatus(registry);
  BindAnalyticsBridge(registry);
  BindCheckInternetPing(registry);
}

}  // namespace analytics
