#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/engine/CallbackGuard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/StopSignals.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;

// The hook's C++ type, for the log line of an exception out of it.
std::string HookName(const FrameHook* hook, const char* callback) {
  return "the frame hook " + DemangledName(typeid(*hook)) + "::" + callback;
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(config), scenes_(*this), previous_(g_current) { g_current = this; }

Engine::~Engine() {
  DestroyAllObjects();
  g_current = previous_;
}

void Engine::DestroyAllObjects() {
  // Moved out first: a sequence's locals go with it and may run code.
  std::vector<CoroutineSlot> sequences;
  sequences.swap(coroutines_);
  for (auto& slot : sequences)
    if (slot.handle) slot.handle.destroy();
  invokes_.clear();
  delayedDestroys_.clear();
  for (size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]->parent_ && !objects_[i]->destroyPending_) DestroyObject(objects_[i].get());
  DestroyPending();
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fputs("engine: no engine is running; create an engine::Engine first\n", stderr);
    std::abort();
  }
  return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------------------
// One frame. The order is the engine contract:
//   1. pending scene loads take effect
//   2. components waiting to start get Start
//   3. fixed steps: FixedUpdate, then physics and its contacts, per 0.02 s
//   4. Update, then per-frame services (the ad SDK's main-thread executor)
//   5. sequences waiting for a frame or for time resume; delayed calls fall due
//   6. LateUpdate, rendering, end-of-frame sequences, deferred destruction
//   7. after a single scene load, the heap's freed pages go back to the system
// In the background none of this runs: see BackgroundFrame.
// ---------------------------------------------------------------------------
void Engine::Frame() { Frame(config_.headlessFrameSeconds); }

namespace {
// Acted on here, outside the handler, where logging is safe. Every write of
// saved progress is committed as it is made, so quitting loses nothing.
void QuitOnStopSignal(ApplicationState& app) {
  const int signal = StopSignals::Received();
  if (signal == 0 || app.quitRequested) return;
  Debug::LogWarning(std::string("Received ") + StopSignals::Name(signal) + ": quitting; saved progress is up to date");
  app.quitRequested = true;
  StopSignals::Acknowledge();
}
}  // namespace

void Engine::Frame(double unscaledSeconds) {
  assert(phase_ == FramePhase::Idle && "Frame() runs from outside a frame, never from a callback");
  QuitOnStopSignal(app_);
  if (app_.paused) {
    BackgroundFrame(unscaledSeconds);
    return;
  }
  BeginFrame(unscaledSeconds);
  ForEachHook("FrameStart", [](FrameHook* h) { h->FrameStart(); });

  EnterPhase(FramePhase::SceneLoads);
  const int singleLoads = scenes_.singleLoadsDone();
  scenes_.ProcessPending(unscaledSeconds);

  EnterPhase(FramePhase::Starts);
  FlushStarts();

  EnterPhase(FramePhase::FixedSteps);
  RunFixedSteps();

  EnterPhase(FramePhase::Update);
  FlushStarts();
  ForEachRunnable(updaters_, Component::kUpdateBit, "Update", [](Component* c) { c->Update(); });
  ForEachHook("AfterUpdate", [](FrameHook* h) { h->AfterUpdate(); });

  EnterPhase(FramePhase::Sequences);
  ResumeCoroutines(false);
  RunInvokes();
  RunDelayedDestroys();

  EnterPhase(FramePhase::EndOfFrame);
  FlushStarts();
  ForEachRunnable(lateUpdaters_, Component::kLateUpdateBit, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  gui_.RunPass();
  ForEachHook("Render", [](FrameHook* h) { h->Render(); });
  ResumeCoroutines(true);
  FlushStarts();
  DestroyPending();
  if (scenes_.singleLoadsDone() != singleLoads && config_.returnFreedMemory) config_.returnFreedMemory();
  CheckInvariants();
  phase_ = FramePhase::Idle;
}

void Engine::EnterPhase(FramePhase next) {
  assert(next > phase_ && "frame phases run in their contract order");
  phase_ = next;
}

// Debug builds only: what the frame loop relies on from one frame to the next.
void Engine::CheckInvariants() const {
#ifndef NDEBUG
  assert(walking_ == 0 && hookWalks_ == 0 && "every walk of a frame has ended with it");
  assert(destroying_ == 0 && building_ == 0);
  auto byOrder = [](const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); };
  auto gone = [](const Component* c) { return c->gameObject()->released_ || (c->destroyPending_ && !c->awoken_); };
  for (const auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) {
    assert(std::is_sorted(list->begin(), list->end(), byOrder) && "lists run in execution order");
    assert(std::none_of(list->begin(), list->end(), gone) && "no destroyed component is left on a list");
  }
  assert(std::none_of(coroutines_.begin(), coroutines_.end(), [](const CoroutineSlot& s) { return s.running; }));
#endif
}

// The first frame back from the background is as long as the time away,
// clamped as any frame is.
void Engine::BeginFrame(double unscaledSeconds) {
  time_.frameCount++;
  time_.tickCount++;
  time_.unscaledDeltaTime = unscaledSeconds + std::exchange(time_.backgroundSeconds, 0.0);
  time_.deltaTime = std::min(time_.unscaledDeltaTime, TimeState::kMaxDelta) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledSeconds;
  input_.BeginFrame();
}

// As on a phone whose app is behind another activity: the real clock and
// the services that live outside the game go on, the game does not.
void Engine::BackgroundFrame(double unscaledSeconds) {
  time_.tickCount++;
  time_.unscaledDeltaTime = unscaledSeconds;
  time_.unscaledTime += unscaledSeconds;
  time_.backgroundSeconds += unscaledSeconds;
  input_.BeginFrame();
  ForEachHook("BackgroundUpdate", [](FrameHook* h) { h->BackgroundUpdate(); });
  ForEachHook("BackgroundRender", [](FrameHook* h) { h->BackgroundRender(); });
}

void Engine::RunFixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  while (time_.fixedAccumulator + kTimeEpsilon >= time_.fixedDeltaTime) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    FlushStarts();
    time_.inFixedStep = true;
    ForEachRunnable(fixedUpdaters_, Component::kFixedUpdateBit, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    const double step = time_.fixedDeltaTime;
    ForEachHook("FixedStep", [step](FrameHook* h) { h->FixedStep(step); });
    time_.inFixedStep = false;
  }
  if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

// Walked by index: a callback may add components (they join after the walk)
// or disable and destroy them (they are skipped, and dropped after it).
template <typename Fn>
void Engine::ForEachRunnable(std::vector<Component*>& list, uint8_t callbackBit, const char* callback, Fn&& fn) {
  bool dropped = false;
  {
    ScopedCount walk(walking_);
    for (size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i];
      if (!(c->listedIn_ & callbackBit)) {
        dropped = true;
        continue;
      }
      if ((c->unusedCallbacks_ & callbackBit) || !c->isActiveAndEnabled()) {
        c->listedIn_ &= static_cast<uint8_t>(~callbackBit);
        dropped = true;
        continue;
      }
      Guarded(c, callback, [&fn, c] { fn(c); });
    }
  }
  if (dropped && walking_ == 0)
    std::erase_if(list, [callbackBit](const Component* c) { return !(c->listedIn_ & callbackBit); });
  MergeRegistrations();
}

// A hook removed meanwhile leaves a hole, so that the walk skips no other;
// one added meanwhile runs in this same walk.
template <typename Fn>
void Engine::ForEachHook(const char* callback, Fn&& fn) {
  {
    ScopedCount walk(hookWalks_);
    for (size_t i = 0; i < hooks_.size(); ++i) {
      FrameHook* hook = hooks_[i];
      if (!hook) continue;
      try {
        fn(hook);
      } catch (...) {
        LogException(HookName(hook, callback), std::current_exception());
      }
    }
  }
  if (hookWalks_ == 0 && hooksRemoved_) {
    std::erase(hooks_, nullptr);
    hooksRemoved_ = false;
  }
}

void Engine::AddHook(FrameHook* hook) {
  if (hook && std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) hooks_.push_back(hook);
}

void Engine::RemoveHook(FrameHook* hook) {
  if (hookWalks_ == 0) {
    std::erase(hooks_, hook);
    return;
  }
  std::replace(hooks_.begin(), hooks_.end(), hook, static_cast<FrameHook*>(nullptr));
  hooksRemoved_ = true;
}

std::vector<Component*> Engine::LiveComponents() const {
  std::vector<Component*> live;
  for (const auto& object : objects_)
    for (const auto& slot : object->components_)
      if (!slot.component->destroyPending_) live.push_back(slot.component.get());
  return live;
}

void Engine::SendApplicationPause(bool paused) {
  app_.paused = paused;
  MergeRegistrations();
  {
    ScopedCount walk(walking_);
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i];
      if (c->awoken_ && !c->destroyPending_ && c->gameObject()->activeInHierarchy())
        Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
  }
  MergeRegistrations();
}

// --- Objects and components ------------------------------------------------

GameObject* Engine::NewObject(std::string name, GameObject* parent) {
  if (parent && parent->destroyPending_) parent = nullptr;
  const int scene = parent ? parent->scene_ : scenes_.CurrentCreationScene();
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), scene));
  GameObject* raw = object.get();
  raw->serial_ = nextSerial_++;
  raw->dormant_ = building_ > 0;
  objects_.push_back(std::move(object));
  raw->transform_ = raw->AddComponent<Transform>();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    raw->transform_->Touch();
  }
  RefreshHierarchy(raw);
  return raw;
}

void Engine::RegisterComponent(Component* component) {
  component->serial_ = nextSerial_++;
  if (walking_ > 0)
    registrations_.push_back(component);
  else
    InsertSorted(components_, component);
  if (component->gameObject()->activeInHierarchy_) SetComponentActive(component, true);
}

void Engine::MergeRegistrations() {
  if (walking_ > 0) return;
  for (Component* component : registrations_) InsertSorted(components_, component);
  registrations_.clear();
  // Swapped out first: adding may not happen while this list is walked.
  std::vector<Component*> adds;
  adds.swap(runAdds_);
  for (Component* component : adds)
    if (!component->destroyPending_) AddToRunLists(component);
  adds.clear();
  if (runAdds_.empty()) runAdds_.swap(adds);  // keeps the capacity: no allocation next time
}

void Engine::InsertSorted(std::vector<Component*>& list, Component* component) {
  const int order = component->ExecutionOrder();
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const Component* c) { return o < c->ExecutionOrder(); });
  list.insert(at, component);
}

// A started component joins the per-frame lists whose callback it may have;
// a pass drops it again once it is found disabled, inactive or without it.
void Engine::AddToRunLists(Component* component) {
  if (walking_ > 0) {
    runAdds_.push_back(component);
    return;
  }
  const std::pair<std::vector<Component*>*, uint8_t> lists[] = {{&fixedUpdaters_, Component::kFixedUpdateBit},
                                                                {&updaters_, Component::kUpdateBit},
                                                                {&lateUpdaters_, Component::kLateUpdateBit}};
  for (auto [list, bit] : lists) {
    if ((component->listedIn_ & bit) || (component->unusedCallbacks_ & bit)) continue;
    InsertSorted(*list, component);
    component->listedIn_ |= bit;
  }
}

// Each callback is guarded on its own: a throwing Awake still gets its
// OnEnable, as the next component gets its Awake.
void Engine::SetComponentActive(Component* c, bool active) {
  GameObject* object = c->gameObject();
  if (!active) {
    if (c->onEnableSent_) {
      c->onEnableSent_ = false;
      Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    StopCoroutines(c);
    return;
  }
  if (c->destroyPending_) return;
  const bool first = !c->awoken_;
  if (first) {
    c->awoken_ = true;
    Guarded(c, "Awake", [c] { c->Awake(); });
  }
  if (c->enabled_ && !c->onEnableSent_ && object->activeInHierarchy_ && !c->destroyPending_) {
    c->onEnableSent_ = true;
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
  }
  if (first && object->activeInHierarchy_ && !c->destroyPending_)
    Guarded(c, "OnApplicationPause", [c] { c->OnApplicationPause(false); });
  if (c->enabled_) QueueStart(c);
}

void Engine::RefreshHierarchy(GameObject* object) {
  const bool parentActive = !object->parent_ || object->parent_->activeInHierarchy_;
  const bool want = object->activeSelf_ && !object->dormant_ && !object->destroyPending_ && parentActive;
  if (want == object->activeInHierarchy_) return;
  {
    ScopedCount walk(walking_);  // nothing is freed while the tree is walked
    object->activeInHierarchy_ = want;
    RefreshParts(object, want);
  }
  MergeRegistrations();
}

void Engine::RefreshParts(GameObject* object, bool want) {
  for (size_t i = 0; i < object->components_.size(); ++i) {
    if (object->activeInHierarchy_ != want) return;  // a callback flipped it back and did the rest
    SetComponentActive(object->components_[i].component.get(), want);
  }
  for (size_t i = 0; i < object->children_.size(); ++i) {
    if (object->activeInHierarchy_ != want) return;
    GameObject* child = object->children_[i];
    RefreshHierarchy(child);
    // A callback took children away: start over; those done return at once.
    if (i >= object->children_.size() || object->children_[i] != child) i = static_cast<size_t>(-1);
  }
}

void Engine::Wake(GameObject* root) {
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    node->dormant_ = false;
    for (auto* child : node->children_) stack.push_back(child);
  }
  RefreshHierarchy(root);
}

void Engine::WakeDormantRoots() {
  std::vector<GameObject*> roots;
  // A dormant object under an awake parent (built into a kept object) is a
  // root of its own new subtree.
  for (const auto& object : objects_)
    if (object->dormant_ && (!object->parent_ || !object->parent_->dormant_)) roots.push_back(object.get());
  for (auto* root : roots)
    if (!root->released_) Wake(root);
}

void Engine::QueueStart(Component* component) {
  if (component->started_) {
    AddToRunLists(component);  // enabled again after it had started
    return;
  }
  if (component->startQueued_) return;
  component->startQueued_ = true;
  startQueue_.push_back(component);
}

// Walked by index: a Start may queue more (they start in this same flush).
// A Start that throws still leaves the component started and updated.
void Engine::FlushStarts() {
  {
    ScopedCount walk(walking_);
    for (size_t i = 0; i < startQueue_.size(); ++i) {
      Component* c = startQueue_[i];
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      Guarded(c, "Start", [c] { c->Start(); });
      if (!c->destroyPending_) AddToRunLists(c);
    }
    startQueue_.clear();
  }
  MergeRegistrations();
}

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent, const Pose* pose) {
  GameObject* copy = nullptr;
  {
    // Scoped, so that a copy constructor that throws leaves neither a build
    // nor a clone context open behind it.
    ScopedCount build(building_);
    Copies copies;
    detail::CloneContext context;
    try {
      copy = CloneTree(original, parent, copies);
    } catch (...) {
      // The half-made copy goes unseen: it never woke.
      if (auto it = copies.find(original); it != copies.end() && it->second)
        DestroyObject(static_cast<GameObject*>(it->second.get()));
      throw;
    }
    // References into the copied tree now point at the copies (none, if a
    // copy went meanwhile).
    for (detail::RefBase* ref : context.copiedRefs())
      if (auto it = copies.find(ref->RawTarget()); it != copies.end()) ref->Repoint(it->second.get());
    if (pose) {
      copy->transform()->SetPosition(pose->position);
      copy->transform()->SetRotation(pose->rotation);
    }
  }
  if (!IsBuilding()) Wake(copy);
  return copy;
}

GameObject* Engine::CloneTree(const GameObject* original, GameObject* parent, Copies& copies) {
  GameObject* copy = NewObject(parent ? original->name_ : original->name_ + "(Clone)", parent);
  if (parent) copy->name_ = original->name_;
  copy->tag_ = original->tag_;
  copy->layer_ = original->layer_;
  copy->activeSelf_ = original->activeSelf_;
  copies[original] = copy;
  Transform* from = original->transform_;
  copy->transform_->SetLocalPosition(from->localPosition());
  copy->transform_->SetLocalRotation(from->localRotation());
  copy->transform_->SetLocalScale(from->localScale());
  copies[from] = copy->transform_;
  for (const auto& slot : original->components_) {
    if (slot.component.get() == from || slot.component->destroyPending_) continue;
    std::unique_ptr<Component> component = slot.clone ? slot.clone(*slot.component) : nullptr;
    if (!component) {
      Debug::LogError("Instantiate: a component of '" + original->name_ + "' cannot be copied");
      continue;
    }
    copies[slot.component.get()] = component.get();
    copy->Attach(std::move(component), slot.clone);
  }
  for (auto* child : original->children_)
    if (!child->destroyPending_) CloneTree(child, copy, copies);
  return copy;
}

void Engine::DestroyObject(GameObject* object) {
  if (object->destroyPending_) return;
  // Queued first: OnDestroy follows the order of the Destroy calls, also of
  // those made from the OnDisable below.
  destroyQueue_.push_back(object);
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    node->destroyPending_ = true;
    for (auto& slot : node->components_) slot.component->destroyPending_ = true;
    for (auto* child : node->children_) stack.push_back(child);
  }
  // Components are marked first so that OnDisable handlers see them going.
  RefreshHierarchy(object);
  std::vector<GameObject*> all{object};
  for (size_t i = 0; i < all.size(); ++i) {
    for (auto& slot : all[i]->components_) StopCoroutines(slot.component.get());
    for (auto* child : all[i]->children_) all.push_back(child);
  }
}

void Engine::DestroyObjectLater(GameObject* object, double seconds) {
  if (seconds <= 0) {
    DestroyObject(object);
    return;
  }
  delayedDestroys_.push_back(DelayedDestroy{Ref<GameObject>(object), time_.time + seconds, time_.frameCount});
}

void Engine::DestroyComponent(Component* component) {
  if (component->destroyPending_) return;
  if (component == component->gameObject()->transform_) {
    Debug::LogError("Destroy: the transform of '" + component->gameObject()->name_ +
                    "' cannot be removed; destroy the object instead");
    return;
  }
  SetComponentActive(component, false);
  component->destroyPending_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::DestroyImmediately(GameObject* object) {
  DestroyObject(object);
  DestroyPending();
}

void Engine::DestroyPending() {
  // Under a walk (a callback asked) the frame's own pass at its end does it;
  // an OnDestroy that asks again adds to the pass under way.
  if (walking_ > 0 || destroying_ > 0) return;
  ScopedCount destroying(destroying_);
  MergeRegistrations();
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> objects;
    objects.swap(destroyQueue_);
    std::vector<Component*> loose;
    loose.swap(componentDestroyQueue_);

    // OnDestroy for everything going, parents before children.
    for (size_t i = 0; i < objects.size(); ++i) {
      objects[i]->released_ = true;
      for (size_t k = 0; k < objects[i]->components_.size(); ++k) {
        Component* c = objects[i]->components_[k].component.get();
        if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        c->awoken_ = false;
      }
      for (auto* child : objects[i]->children_) objects.push_back(child);
    }
    for (Component* c : loose)
      if (c->awoken_) {
        c->awoken_ = false;
        Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
      }

    auto going = [](const Component* c) { return c->destroyPending_ && !c->awoken_; };
    // Components whose OnDestroy ran may be freed; anything re-awoken meanwhile stays.
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
      std::erase_if(*list, [&](Component* c) { return c->gameObject()->released_ || going(c); });
    std::erase_if(startQueue_, [&](Component* c) { return c->gameObject()->released_ || going(c); });
    std::erase_if(runAdds_, [&](Component* c) { return c->gameObject()->released_ || going(c); });
    for (Component* c : loose) {
      auto& slots = c->gameObject()->components_;
      std::erase_if(slots, [c](const GameObject::Slot& s) { return s.component.get() == c; });
    }
    for (auto* object : objects)
      if (object->parent_ && !object->parent_->released_) std::erase(object->parent_->children_, object);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->released_; });
  }
}

// --- Sequences --------------------------------------------------------------

// Sequences, delayed calls and delayed destroys are walked by index and
// re-read after each call: a call may add to the list (the vector may move)
// or stop, cancel and destroy; what was added waits for its frame.

Coroutine Engine::StartCoroutine(Component* owner, Routine routine) {
  if (!routine) return {};
  if (!owner || owner->destroyPending_ || !owner->gameObject()->activeInHierarchy()) {
    const std::string name = owner ? owner->gameObject()->name() : std::string("none");
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + name + "' is inactive!");
    return {};
  }
  const uint64_t id = nextCoroutineId_++;
  coroutines_.push_back(CoroutineSlot{id, Ref<Component>(owner), routine.Release()});
  ResumeSlot(coroutines_.size() - 1);
  return Coroutine{id};
}

void Engine::StopCoroutine(uint64_t id) {
  for (size_t i = 0; i < coroutines_.size(); ++i)
    if (coroutines_[i].id == id && !coroutines_[i].stopped) {
      coroutines_[i].stopped = true;
      if (!coroutines_[i].running) FinishSlot(i);
    }
}

void Engine::StopCoroutines(Component* owner) {
  for (size_t i = 0; i < coroutines_.size(); ++i)
    if (coroutines_[i].owner.get() == owner && !coroutines_[i].stopped) {
      coroutines_[i].stopped = true;
      if (!coroutines_[i].running) FinishSlot(i);
    }
}

namespace {
Routine::Handle Innermost(Routine::Handle handle) {
  while (handle.promise().child) handle = handle.promise().child;
  return handle;
}
}  // namespace

bool Engine::WaitIsOver(const WaitState& wait, bool endOfFrame) const {
  if (wait.kind == WaitKind::EndOfFrame)
    return endOfFrame && (wait.askedFrame < time_.frameCount || wait.askedPhase < FramePhase::EndOfFrame);
  if (endOfFrame || wait.askedFrame >= time_.frameCount) return false;
  switch (wait.kind) {
    case WaitKind::Seconds: return time_.time + kTimeEpsilon >= wait.target;
    case WaitKind::Realtime: return time_.unscaledTime + kTimeEpsilon >= wait.target;
    case WaitKind::Until: return wait.predicate && wait.predicate();
    default: return true;
  }
}

void Engine::ResumeCoroutines(bool endOfFrame) {
  {
    ScopedCount walk(walking_);
    for (size_t i = 0; i < coroutines_.size(); ++i) {
      const CoroutineSlot& slot = coroutines_[i];
      if (slot.stopped || slot.running || !slot.handle) continue;
      const WaitState& wait = Innermost(slot.handle).promise().wait;  // in the frame, not the vector
      bool over = false;
      try {
        over = WaitIsOver(wait, endOfFrame);  // an Until condition is game code
      } catch (...) {
        LogCallbackException(coroutines_[i].owner.get(), "<sequence's Until>", std::current_exception());
        StopCoroutine(coroutines_[i].id);
        continue;
      }
      if (over) ResumeSlot(i);
    }
  }
  // Only the outermost walk compacts: an inner one would move slots under it.
  if (walking_ == 0) std::erase_if(coroutines_, [](const CoroutineSlot& s) { return s.stopped && !s.running; });
  MergeRegistrations();
}

void Engine::ResumeSlot(size_t index) {
  coroutines_[index].running = true;
  Innermost(coroutines_[index].handle).resume();  // a sequence keeps what it throws: see FinishSlot
  CoroutineSlot& slot = coroutines_[index];       // the vector may have grown meanwhile
  slot.running = false;
  if (slot.stopped || slot.handle.done()) {
    slot.stopped = true;
    FinishSlot(index);
  }
}

void Engine::FinishSlot(size_t index) {
  // Taken out first: destroying the frame runs its locals' destructors.
  Routine::Handle handle = std::exchange(coroutines_[index].handle, {});
  if (!handle) return;
  if (auto error = handle.promise().error) LogCallbackException(coroutines_[index].owner.get(), "<sequence>", error);
  handle.destroy();
}

// --- Delayed calls ----------------------------------------------------------

void Engine::AddInvoke(Component* owner, std::string_view name, std::function<void()> fn, double delay, double repeat) {
  if (!owner || owner->destroyPending_) return;
  auto interned = invokeNames_.find(name);
  if (interned == invokeNames_.end()) interned = invokeNames_.emplace(name).first;
  invokes_.push_back(InvokeSlot{Ref<Component>(owner), *interned, std::move(fn), time_.time + std::max(0.0, delay),
                                repeat, time_.frameCount});
}

void Engine::CancelInvokes(Component* owner, std::string_view name, bool all) {
  for (auto& slot : invokes_)
    if (slot.owner.get() == owner && (all || slot.name == name)) slot.cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, std::string_view name) const {
  for (const auto& slot : invokes_)
    if (!slot.cancelled && slot.owner.get() == owner && slot.name == name) return true;
  return false;
}

void Engine::RunInvokes() {
  {
    ScopedCount walk(walking_);
    for (size_t i = 0; i < invokes_.size(); ++i) {
      InvokeSlot& slot = invokes_[i];
      if (slot.cancelled) continue;
      Component* owner = slot.owner.get();
      if (!owner || owner->destroyPending_) {
        slot.cancelled = true;
        continue;
      }
      if (slot.askedFrame >= time_.frameCount || time_.time + kTimeEpsilon < slot.due) continue;
      // Moved out first: the call may add invokes and move the vector.
      std::function<void()> fn = std::move(slot.fn);
      const bool repeating = slot.repeat > 0;
      const std::string_view name = slot.name;
      if (!repeating) slot.cancelled = true;
      // A repeating call that threw keeps its rhythm, as it would on a phone.
      Guarded(owner, name, [&] {
        if (fn)
          fn();
        else
          CallOperation(owner, name, {});
      });
      if (repeating && i < invokes_.size() && !invokes_[i].cancelled) {
        invokes_[i].fn = std::move(fn);
        invokes_[i].due += invokes_[i].repeat;
      }
    }
  }
  if (walking_ == 0) std::erase_if(invokes_, [](const InvokeSlot& s) { return s.cancelled; });
  MergeRegistrations();
}

void Engine::RunDelayedDestroys() {
  {
    ScopedCount walk(walking_);
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
      const DelayedDestroy& pending = delayedDestroys_[i];
      GameObject* object = pending.object.get();
      if (!object || pending.askedFrame >= time_.frameCount || time_.time + kTimeEpsilon < pending.due) continue;
      DestroyObject(object);  // its OnDisable may ask for more: `pending` is not used after this
    }
  }
  if (walking_ == 0)
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object || d.object->IsDestroyed(); });
  MergeRegistrations();
}

}  // namespace engine
