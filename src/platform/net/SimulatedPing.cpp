#include "platform/net/SimulatedPing.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {
// Frames add up 1/60 s steps; an echo due on a frame must not miss it by a
// rounding error.
constexpr double kDueSlack = 1e-9;

double UnscaledNow() {
  const Engine* engine = Engine::TryCurrent();
  return engine ? engine->time().unscaledTime : 0.0;
}
}  // namespace

SimulatedPing::SimulatedPing(std::optional<int> echoMs) : echoMs_(echoMs) {
  // Without a network nothing comes back, whatever the rule says.
  Engine* engine = Engine::TryCurrent();
  if (engine && engine->app().reachability == NetworkReachability::NotReachable) echoMs_.reset();
  if (echoMs_) dueTime_ = UnscaledNow() + *echoMs_ / 1000.0;
}

bool SimulatedPing::IsDone() const { return echoMs_ && UnscaledNow() + kDueSlack >= dueTime_; }

}  // namespace engine
