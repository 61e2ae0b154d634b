/*
 * Keeps a component's enabled flag in step with its callbacks and passes its sequences and delayed
 * calls to the running engine. The engine holds those lists, keyed by this component, so the calls
 * here need a current Engine.
 */
#include "platform/engine/Component.h"

#include "platform/engine/CallbackGuard.h"
#include "platform/engine/Engine.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !destroyPending_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag changes; the engine reads it on
  // activation and sends OnEnable then.
  if (!object_ || destroyPending_ || !awoken_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    // Set before the callback, so that an OnEnable that disables the component again still gets
    // its OnDisable.
    onEnableSent_ = true;
    Guarded(this, "OnEnable", [this] { OnEnable(); });
    // A component that has already started is not started twice; this puts it back on the
    // per-frame lists.
    Engine::Current().QueueStart(this);
  } else if (onEnableSent_) {
    // Unlike deactivating the object, disabling leaves the component's sequences running.
    onEnableSent_ = false;
    Guarded(this, "OnDisable", [this] { OnDisable(); });
  }
}

Coroutine Component::StartCoroutine(Routine routine) {
  return Engine::Current().StartCoroutine(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine handle) { Engine::Current().StopCoroutine(handle.id); }

void Component::StopAllCoroutines() { Engine::Current().StopCoroutines(this); }

void Component::Invoke(std::string_view name, std::function<void()> fn, double seconds) {
  Engine::Current().AddInvoke(this, name, std::move(fn), seconds, 0);
}

void Component::InvokeRepeating(std::string_view name, std::function<void()> fn, double seconds, double rate) {
  // With seconds 2 and rate 0.5 the calls fall due at 2, 2.5 and 3; a rate of zero or less gives a
  // single call.
  Engine::Current().AddInvoke(this, name, std::move(fn), seconds, rate);
}

// Without a callable the engine calls the registered operation of that name.
void Component::Invoke(std::string_view operation, double seconds) {
  Engine::Current().AddInvoke(this, operation, nullptr, seconds, 0);
}

void Component::CancelInvoke() { Engine::Current().CancelInvokes(this, {}, true); }

void Component::CancelInvoke(std::string_view name) { Engine::Current().CancelInvokes(this, name, false); }

bool Component::IsInvoking(std::string_view name) const { return Engine::Current().IsInvoking(this, name); }

}  // namespace engine
