/*
 * Hooks a component into the engine's frame loop to drive the simulated networks. Awake joins a
 * shared list of hooked pumps and Detach leaves it; EnsureForCurrentEngine searches that list and
 * adds a pump only where the engine has none.
 */
#include "platform/ads/AdSdkPump.h"

#include <algorithm>
#include <vector>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/MainThreadExecutor.h"
#include "platform/engine/GameObject.h"

namespace engine::ads {

namespace {

// Pumps that are hooked into an engine; main thread only.
std::vector<AdSdkPump*>& Pumps() {
  static std::vector<AdSdkPump*> pumps;
  return pumps;
}

}  // namespace

AdSdkPump::~AdSdkPump() { Detach(); }

void AdSdkPump::Awake() {
  engine_ = &Engine::Current();
  engine_->AddHook(this);
  Pumps().push_back(this);
}

void AdSdkPump::OnDestroy() { Detach(); }

void AdSdkPump::Detach() {
  // OnDestroy and the destructor both come here; the cleared engine_ makes the second call do
  // nothing.
  if (!engine_) return;
  engine_->RemoveHook(this);
  engine_ = nullptr;
  std::erase(Pumps(), this);
}

void AdSdkPump::AfterUpdate() {
  auto& simulation = AdSimulation::Instance();
  // When Pump reports the frame as already pumped, the executor is not run a second time.
  if (simulation.Pump()) MainThreadExecutor::Update();
  simulation.SyncCover();
}

void AdSdkPump::BackgroundUpdate() {
  auto& simulation = AdSimulation::Instance();
  simulation.Pump();
  simulation.SyncCover();
}

void AdSdkPump::EnsureForCurrentEngine() {
  Engine* engine = Engine::TryCurrent();
  // Checked before Pumps(), which belongs to the main thread.
  if (!engine || AdSimulation::Instance().OnWorkerThread()) return;
  const auto& pumps = Pumps();
  if (std::any_of(pumps.begin(), pumps.end(), [&](const AdSdkPump* p) { return p->engine_ == engine; })) return;
  GameObject* object = GameObject::Create("AdSdkPump");
  DontDestroyOnLoad(object);
  object->AddComponent<AdSdkPump>();
}

}  // namespace engine::ads
