// Base of every game component. The engine calls the virtual callbacks below;
// each is documented once, here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;
class Transform;
struct Collision;
class Collider;

class Component : public Identity {
 public:
  Component() = default;
  // A copy (Instantiate) keeps the enabled flag and the fields of the derived
  // class; it belongs to no object until the engine attaches it.
  Component(const Component& other)
      : Identity(other), unusedCallbacks_(other.unusedCallbacks_), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // --- Lifecycle, in the order the engine calls them ----------------------
  // Once, when the object is first active in the hierarchy, even while this
  // component is disabled. Scene references are set by then.
  virtual void Awake() {}
  // Each time the component becomes enabled with its object active; the
  // first time right after Awake.
  virtual void OnEnable() {}
  // Mirror of OnEnable: disabled, object deactivated, or about to be destroyed.
  virtual void OnDisable() {}
  // Once, while enabled, before the first FixedUpdate or Update; at a scene
  // load after every Awake/OnEnable of that scene.
  virtual void Start() {}
  // Every fixed step of 0.02 s scaled time; Time::deltaTime() is the step.
  // (A component whose class overrides none of these three is never put on
  // that callback's list; see CallbacksLeftOut.)
  virtual void FixedUpdate() {}
  // Every frame while enabled and active.
  virtual void Update() {}
  // Every frame after coroutines and invokes of the frame.
  virtual void LateUpdate() {}
  // At the end of the frame of Destroy, for components that were ever awake.
  virtual void OnDestroy() {}
  // App to background (true) and back (false). Every component also gets
  // false once right after its Awake/OnEnable, as a phone sends at start-up.
  virtual void OnApplicationPause(bool /*paused*/) {}

  // --- Contacts (sent also to disabled components) -------------------------
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // Lower runs earlier within each phase; ties run in creation order.
  virtual int ExecutionOrder() const { return 0; }

  // --- State ---------------------------------------------------------------
  GameObject* gameObject() const { return object_; }
  Transform* transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyPending_; }

  // --- Sequences and delayed steps ------------------------------------------
  // Runs the routine up to its first wait at once; refused (logged) while
  // the object is inactive. Owned by this component.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine handle);
  void StopAllCoroutines();

  // Calls fn after `seconds` of scaled time, also while inactive or disabled;
  // cancelled by CancelInvoke(name) or by destruction.
  void Invoke(std::string_view name, std::function<void()> fn, double seconds);
  void InvokeRepeating(std::string_view name, std::function<void()> fn, double seconds, double rate);
  // Calls a registered operation of this component by name.
  void Invoke(std::string_view operation, double seconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // The component's registered type name ("" when unregistered).
  std::string_view TypeName() const;

 private:
  friend class GameObject;
  friend class Engine;

  static constexpr uint8_t kFixedUpdateBit = 1, kUpdateBit = 2, kLateUpdateBit = 4;

  // The per-frame callbacks T leaves to the empty base versions, decided from
  // the most-derived class: an override that chains to the base one still
  // counts. An override T does not show (private) counts too.
  template <typename T>
  static constexpr uint8_t CallbacksLeftOut() {
    using Empty = void (Component::*)();
    uint8_t unused = 0;
    if constexpr (requires { &T::FixedUpdate; })
      if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Empty>) unused |= kFixedUpdateBit;
    if constexpr (requires { &T::Update; })
      if constexpr (std::is_same_v<decltype(&T::Update), Empty>) unused |= kUpdateBit;
    if constexpr (requires { &T::LateUpdate; })
      if constexpr (std::is_same_v<decltype(&T::LateUpdate), Empty>) unused |= kLateUpdateBit;
    return unused;
  }

  GameObject* object_ = nullptr;
  uint8_t unusedCallbacks_ = 0;  // per-frame callbacks its class does not override
  uint8_t listedIn_ = 0;         // per-frame lists it is in now
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool onEnableSent_ = false;
  bool destroyPending_ = false;
  uint64_t serial_ = 0;
};

}  // namespace engine
