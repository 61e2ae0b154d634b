/*
 * Hooks the simulated store into an engine's frame loop, calling its Pump after each update. A
 * process-wide list of attached pumps lets EnsureForCurrentEngine avoid adding a second one to the
 * same engine.
 */
#include "platform/billing/BillingPump.h"

#include <algorithm>
#include <vector>

#include "platform/billing/BillingSimulation.h"
#include "platform/engine/GameObject.h"

namespace engine::billing {

namespace {

std::vector<BillingPump*>& Pumps() {
  static std::vector<BillingPump*> pumps;
  return pumps;
}

}  // namespace

BillingPump::~BillingPump() { Detach(); }

void BillingPump::Awake() {
  engine_ = &Engine::Current();
  engine_->AddHook(this);
  Pumps().push_back(this);
}

void BillingPump::OnDestroy() { Detach(); }

// Runs from both OnDestroy and the destructor; the cleared engine_ makes the second call do
// nothing.
void BillingPump::Detach() {
  if (!engine_) return;
  engine_->RemoveHook(this);
  engine_ = nullptr;
  std::erase(Pumps(), this);
}

void BillingPump::AfterUpdate() { BillingSimulation::Instance().Pump(); }

void BillingPump::EnsureForCurrentEngine() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return;
  const auto& pumps = Pumps();
  if (std::any_of(pumps.begin(), pumps.end(), [&](const BillingPump* p) { return p->engine_ == engine; })) return;
  GameObject* object = GameObject::Create("BillingPump");
  DontDestroyOnLoad(object);
  object->AddComponent<BillingPump>();
}

}  // namespace engine::billing
