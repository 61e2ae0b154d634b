#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;
constexpr int kPhaseEndOfFrame = 6;
}  // namespace

Engine::Engine(EngineConfig config) : config_(config), scenes_(*this), previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  DestroyAllObjects();
  g_current = previous_;
}

void Engine::DestroyAllObjects() {
  for (auto& slot : coroutines_)
    if (slot.handle) slot.handle.destroy();
  coroutines_.clear();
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
// ---------------------------------------------------------------------------
void Engine::Frame() { Frame(config_.headlessFrameSeconds); }

void Engine::Frame(double unscaledSeconds) {
  BeginFrame(unscaledSeconds);

  phase_ = 1;
  scenes_.ProcessPending(unscaledSeconds);

  phase_ = 2;
  FlushStarts();

  phase_ = 3;
  RunFixedSteps();

  phase_ = 4;
  FlushStarts();
  ForEachRunnable(updaters_, Component::kUpdateBit, [](Component* c) { c->Update(); });
  for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i]->AfterUpdate();

  phase_ = 5;
  ResumeCoroutines(false);
  RunInvokes();
  RunDelayedDestroys();

  phase_ = kPhaseEndOfFrame;
  FlushStarts();
  ForEachRunnable(lateUpdaters_, Component::kLateUpdateBit, [](Component* c) { c->LateUpdate(); });
  for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i]->Render();
  ResumeCoroutines(true);
  FlushStarts();
  DestroyPending();
  phase_ = 0;
}

void Engine::BeginFrame(double unscaledSeconds) {
  time_.frameCount++;
  time_.unscaledDeltaTime = unscaledSeconds;
  time_.deltaTime = std::min(unscaledSeconds, TimeState::kMaxDelta) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledSeconds;
  input_.BeginFrame();
}

void Engine::RunFixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  while (time_.fixedAccumulator + kTimeEpsilon >= time_.fixedDeltaTime) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    FlushStarts();
    time_.inFixedStep = true;
    ForEachRunnable(fixedUpdaters_, Component::kFixedUpdateBit, [](Component* c) { c->FixedUpdate(); });
    for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i]->FixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
  }
  if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

template <typename Fn>
void Engine::ForEachRunnable(std::vector<Component*>& list, uint8_t callbackBit, Fn&& fn) {
  ++walking_;
  bool dropped = false;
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
    fn(c);
  }
  --walking_;
  if (dropped && walking_ == 0)
    std::erase_if(list, [callbackBit](const Component* c) { return !(c->listedIn_ & callbackBit); });
  MergeRegistrations();
}

void Engine::AddHook(FrameHook* hook) {
  if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) hooks_.push_back(hook);
}

void Engine::RemoveHook(FrameHook* hook) { std::erase(hooks_, hook); }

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
  ++walking_;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->awoken_ && !c->destroyPending_ && c->gameObject()->activeInHierarchy()) c->OnApplicationPause(paused);
  }
  --walking_;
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

void Engine::SetComponentActive(Component* c, bool active) {
  GameObject* object = c->gameObject();
  if (!active) {
    if (c->onEnableSent_) {
      c->onEnableSent_ = false;
      c->OnDisable();
    }
    StopCoroutines(c);
    return;
  }
  if (c->destroyPending_) return;
  const bool first = !c->awoken_;
  if (first) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->onEnableSent_ && object->activeInHierarchy_ && !c->destroyPending_) {
    c->onEnableSent_ = true;
    c->OnEnable();
  }
  if (first && object->activeInHierarchy_ && !c->destroyPending_) c->OnApplicationPause(false);
  if (c->enabled_) QueueStart(c);
}

void Engine::RefreshHierarchy(GameObject* object) {
  const bool parentActive = !object->parent_ || object->parent_->activeInHierarchy_;
  const bool want = object->activeSelf_ && !object->dormant_ && !object->destroyPending_ && parentActive;
  if (want == object->activeInHierarchy_) return;
  object->activeInHierarchy_ = want;
  for (size_t i = 0; i < object->components_.size(); ++i) {
    if (object->activeInHierarchy_ != want) return;  // a callback flipped it back and did the rest
    SetComponentActive(object->components_[i].component.get(), want);
  }
  for (size_t i = 0; i < object->children_.size(); ++i) {
    if (object->activeInHierarchy_ != want) return;
    RefreshHierarchy(object->children_[i]);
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

void Engine::FlushStarts() {
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
    if (!c->destroyPending_) AddToRunLists(c);
  }
  startQueue_.clear();
}

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent, const Pose* pose) {
  BeginBuild();
  std::unordered_map<const Identity*, Identity*> copies;
  detail::CloneContext context;
  detail::CloneContext* outer = std::exchange(detail::ActiveCloneContext(), &context);
  GameObject* copy = CloneTree(original, parent, copies);
  detail::ActiveCloneContext() = outer;
  // References into the copied tree now point at the copies.
  for (detail::RefBase* ref : context.copiedRefs)
    if (auto it = copies.find(ref->RawTarget()); it != copies.end()) ref->Repoint(it->second);
  if (pose) {
    copy->transform()->SetPosition(pose->position);
    copy->transform()->SetRotation(pose->rotation);
  }
  EndBuild();
  if (!IsBuilding()) Wake(copy);
  return copy;
}

GameObject* Engine::CloneTree(const GameObject* original, GameObject* parent,
                              std::unordered_map<const Identity*, Identity*>& copies) {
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
  destroyQueue_.push_back(object);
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
        if (c->awoken_) c->OnDestroy();
        c->awoken_ = false;
      }
      for (auto* child : objects[i]->children_) objects.push_back(child);
    }
    for (Component* c : loose)
      if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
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

Coroutine Engine::StartCoroutine(Component* owner, Routine routine) {
  if (!routine) return {};
  if (!owner || owner->destroyPending_ || !owner->gameObject()->activeInHierarchy()) {
    const std::string name = owner ? owner->gameObject()->name() : std::string("none");
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + name + "' is inactive!");
    return {};
  }
  const uint64_t id = nextCoroutineId_++;
  coroutines_.push_back(CoroutineSlot{id, owner, routine.Release()});
  ResumeSlot(coroutines_.size() - 1);
  return Coroutine{id};
}

void Engine::StopCoroutine(uint64_t id) {
  for (auto& slot : coroutines_)
    if (slot.id == id && !slot.stopped) {
      slot.stopped = true;
      if (!slot.running) FinishSlot(slot);
    }
}

void Engine::StopCoroutines(Component* owner) {
  for (auto& slot : coroutines_)
    if (slot.owner == owner && !slot.stopped) {
      slot.stopped = true;
      if (!slot.running) FinishSlot(slot);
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
    return endOfFrame && (wait.askedFrame < time_.frameCount || wait.askedPhase < kPhaseEndOfFrame);
  if (endOfFrame || wait.askedFrame >= time_.frameCount) return false;
  switch (wait.kind) {
    case WaitKind::Seconds: return time_.time + kTimeEpsilon >= wait.target;
    case WaitKind::Realtime: return time_.unscaledTime + kTimeEpsilon >= wait.target;
    case WaitKind::Until: return wait.predicate && wait.predicate();
    default: return true;
  }
}

void Engine::ResumeCoroutines(bool endOfFrame) {
  for (size_t i = 0; i < coroutines_.size(); ++i) {
    const CoroutineSlot& slot = coroutines_[i];
    if (slot.stopped || slot.running || !slot.handle) continue;
    if (!WaitIsOver(Innermost(slot.handle).promise().wait, endOfFrame)) continue;
    ResumeSlot(i);
  }
  std::erase_if(coroutines_, [](const CoroutineSlot& s) { return s.stopped && !s.running; });
}

void Engine::ResumeSlot(size_t index) {
  coroutines_[index].running = true;
  Innermost(coroutines_[index].handle).resume();
  CoroutineSlot& slot = coroutines_[index];  // the vector may have grown meanwhile
  slot.running = false;
  if (slot.stopped || slot.handle.done()) {
    slot.stopped = true;
    FinishSlot(slot);
  }
}

void Engine::FinishSlot(CoroutineSlot& slot) {
  if (!slot.handle) return;
  if (auto error = slot.handle.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("A sequence ended with an error: ") + e.what());
    } catch (...) {
      Debug::LogError("A sequence ended with an unknown error");
    }
  }
  slot.handle.destroy();
  slot.handle = {};
}

// --- Delayed calls ----------------------------------------------------------

void Engine::AddInvoke(Component* owner, std::string_view name, std::function<void()> fn, double delay,
                       double repeat) {
  if (!owner || owner->destroyPending_) return;
  auto interned = invokeNames_.find(name);
  if (interned == invokeNames_.end()) interned = invokeNames_.emplace(name).first;
  invokes_.push_back(InvokeSlot{Ref<Component>(owner), *interned, std::move(fn),
                                time_.time + std::max(0.0, delay), repeat, time_.frameCount});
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
    if (fn)
      fn();
    else
      CallOperation(owner, name, {});
    if (repeating && !invokes_[i].cancelled) {
      invokes_[i].fn = std::move(fn);
      invokes_[i].due += invokes_[i].repeat;
    }
  }
  std::erase_if(invokes_, [](const InvokeSlot& s) { return s.cancelled; });
}

void Engine::RunDelayedDestroys() {
  for (auto& pending : delayedDestroys_) {
    GameObject* object = pending.object.get();
    if (!object || pending.askedFrame >= time_.frameCount || time_.time + kTimeEpsilon < pending.due) continue;
    DestroyObject(object);
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object || d.object->IsDestroyed(); });
}

}  // namespace engine
