/*
 * Keeps one pump per engine. Awake hooks the pump into the engine and lists it; each frame start
 * then delivers the finished web answers, until Detach undoes both.
 */
#include "platform/web/WebPump.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/web/WebService.h"

namespace engine {

namespace {
std::vector<WebPump*>& Pumps() {
  static std::vector<WebPump*> pumps;
  return pumps;
}
}  // namespace

WebPump::~WebPump() { Detach(); }

void WebPump::Awake() {
  engine_ = &Engine::Current();
  engine_->AddHook(this);
  Pumps().push_back(this);
}

void WebPump::OnDestroy() { Detach(); }

void WebPump::Detach() {
  // OnDestroy and the destructor both come here; the null engine_ makes the second call do
  // nothing.
  if (!engine_) return;
  engine_->RemoveHook(this);
  engine_ = nullptr;
  std::erase(Pumps(), this);
}

void WebPump::FrameStart() { WebService::DeliverFinished(); }

void WebPump::EnsureForCurrentEngine() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return;
  const auto& pumps = Pumps();
  // Compared by engine, so a pump listed for another engine doesn't count.
  if (std::any_of(pumps.begin(), pumps.end(), [&](const WebPump* p) { return p->engine_ == engine; })) return;
  GameObject* object = GameObject::Create("WebPump");
  DontDestroyOnLoad(object);
  object->AddComponent<WebPump>();
}

}  // namespace engine
