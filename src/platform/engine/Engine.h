// The engine runtime: owns every object, runs the frame loop, the clock,
// sequences, delayed calls and scene loads. One engine is current at a time
// (the game's, or a test's); game code reaches it through the static facades
// (Time, Application, Input, GameObject::Create, Destroy ...).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/FramePhase.h"
#include "platform/engine/FreedMemory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ImmediateGui.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace engine {

// A service driven by the frame loop (physics, the ad SDK's main-thread
// executor, rendering). Hooks run in the order they were added; a hook may
// add or remove hooks (itself included) while they run.
class FrameHook {
 public:
  virtual ~FrameHook() = default;
  virtual void FrameStart() {}                // first thing in a game frame: results of other threads arrive here
  virtual void FixedStep(double /*step*/) {}  // after FixedUpdate: physics and its contacts
  virtual void AfterUpdate() {}               // main-thread executors, per-frame services
  virtual void Render() {}                    // after LateUpdate
  // While the app is in the background no game frame runs (no Update, no
  // sequence, no physics, no game time); a background frame runs these
  // instead, for what goes on meanwhile: the ad networks, the ad's own card.
  virtual void BackgroundUpdate() {}
  virtual void BackgroundRender() {}  // after every BackgroundUpdate: the window keeps drawing
};

struct EngineConfig {
  double headlessFrameSeconds = 1.0 / 60.0;
  // Run at the end of a frame in which a single scene load took effect: by
  // then the old scene is gone and the new one drawn once, its upload copies
  // freed (see FreedMemory.h).
  std::function<void()> returnFreedMemory = ReturnFreedMemory;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // One frame of the configured step, or of the given unscaled length. In
  // the background (Application::isPaused) it is a background frame.
  void Frame();
  void Frame(double unscaledSeconds);
  void SetFrameSeconds(double seconds) { config_.headlessFrameSeconds = seconds; }
  double frameSeconds() const { return config_.headlessFrameSeconds; }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }
  ApplicationState& app() { return app_; }
  InputState& input() { return input_; }
  // The immediate-mode pass, run after LateUpdate and before rendering.
  ImmediateGui& gui() { return gui_; }

  void AddHook(FrameHook* hook);
  void RemoveHook(FrameHook* hook);

  // Objects of the loaded scenes (and the kept ones), in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Live components in creation order (destroyed ones excluded).
  std::vector<Component*> LiveComponents() const;
  void SendApplicationPause(bool paused);

  // --- used by GameObject / Component ------------------------------------
  GameObject* NewObject(std::string name, GameObject* parent);
  void RegisterComponent(Component* component);
  void RefreshHierarchy(GameObject* object);
  void Wake(GameObject* root);
  // Wakes, in creation order, every tree built while no wake was due.
  void WakeDormantRoots();
  void QueueStart(Component* component);
  void DestroyObject(GameObject* object);
  void DestroyObjectLater(GameObject* object, double seconds);
  void DestroyComponent(Component* component);
  // Destroys now; asked from a callback, at the end of the frame instead.
  void DestroyImmediately(GameObject* object);
  // The end of an app run: every object goes, with OnDisable and OnDestroy;
  // sequences and delayed calls are dropped first.
  void DestroyAllObjects();
  // Runs the deferred destruction now (scene unloads at the frame start).
  // Asked while the engine walks a list (from a callback), it waits for the
  // end of the frame: nothing is freed under a walk.
  void FlushDestruction() { DestroyPending(); }
  // Copies the tree dormant, places it, then wakes it (unless a scene is being
  // built, whose wake comes when the builder returns).
  GameObject* Instantiate(const GameObject* original, GameObject* parent, const Pose* pose);

  Coroutine StartCoroutine(Component* owner, Routine routine);
  void StopCoroutine(uint64_t id);
  void StopCoroutines(Component* owner);
  // Without fn, the owner's registered operation `name` is called.
  void AddInvoke(Component* owner, std::string_view name, std::function<void()> fn, double delay, double repeat);
  void CancelInvokes(Component* owner, std::string_view name, bool all);
  bool IsInvoking(const Component* owner, std::string_view name) const;

  FramePhase phase() const { return phase_; }
  bool IsBuilding() const { return building_ > 0; }
  void BeginBuild() { ++building_; }
  void EndBuild() { --building_; }

 private:
  struct CoroutineSlot {
    uint64_t id;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeSlot {
    Ref<Component> owner;
    std::string_view name;  // interned in invokeNames_
    std::function<void()> fn;
    double due;
    double repeat;  // <= 0: once
    uint64_t askedFrame;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
    uint64_t askedFrame;
  };

  // Holds a count up for as long as it lives, exceptions included: a walk of
  // an engine list (walking_, hookWalks_), a build, a destruction pass.
  class ScopedCount {
   public:
    explicit ScopedCount(int& count) : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

   private:
    int& count_;
  };
  using Copies = std::unordered_map<const Identity*, Ref<Identity>>;

  void BeginFrame(double unscaledSeconds);
  void BackgroundFrame(double unscaledSeconds);
  void EnterPhase(FramePhase next);
  void CheckInvariants() const;
  void FlushStarts();
  void RunFixedSteps();
  template <typename Fn>
  void ForEachRunnable(std::vector<Component*>& list, uint8_t callbackBit, const char* callback, Fn&& fn);
  template <typename Fn>
  void ForEachHook(const char* callback, Fn&& fn);
  static void InsertSorted(std::vector<Component*>& list, Component* component);
  void AddToRunLists(Component* component);
  void ResumeCoroutines(bool endOfFrame);
  bool WaitIsOver(const WaitState& wait, bool endOfFrame) const;
  void ResumeSlot(size_t index);
  void FinishSlot(size_t index);
  void RunInvokes();
  void RunDelayedDestroys();
  void DestroyPending();
  void SetComponentActive(Component* component, bool active);
  void RefreshParts(GameObject* object, bool want);
  GameObject* CloneTree(const GameObject* original, GameObject* parent, Copies& copies);
  void MergeRegistrations();
  void ReleaseObject(GameObject* object);

  EngineConfig config_;
  TimeState time_;
  ApplicationState app_;
  InputState input_;
  ImmediateGui gui_;
  SceneManager scenes_;
  std::vector<FrameHook*> hooks_;  // nullptr: removed during a hook walk
  int hookWalks_ = 0;
  bool hooksRemoved_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // sorted by (ExecutionOrder, serial)
  // The same order, holding only components that may have that callback.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Component*> runAdds_;        // started or re-enabled while a list was walked
  std::vector<Component*> registrations_;  // added while components_ was being walked
  // Walks under way. Meanwhile additions wait in registrations_ and
  // runAdds_, and nothing is freed.
  int walking_ = 0;
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<CoroutineSlot> coroutines_;
  std::vector<InvokeSlot> invokes_;
  // Every name ever given to Invoke, kept so that re-arming a delayed call
  // never allocates a copy of its name.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_set<std::string, NameHash, std::equal_to<>> invokeNames_;
  std::vector<DelayedDestroy> delayedDestroys_;
  uint64_t nextSerial_ = 1;
  uint64_t nextCoroutineId_ = 1;
  int building_ = 0;
  FramePhase phase_ = FramePhase::Idle;
  int destroying_ = 0;  // a destruction pass is under way
  bool componentsDirty_ = false;
  Engine* previous_ = nullptr;
};

template <typename T>
T* FindObjectOfType() {
  for (auto* component : Engine::Current().LiveComponents())
    if (auto* typed = dynamic_cast<T*>(component); typed && component->gameObject()->activeInHierarchy()) return typed;
  return nullptr;
}

}  // namespace engine
