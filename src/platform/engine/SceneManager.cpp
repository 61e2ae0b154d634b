/*
 * Queues scene loads and unloads and carries them out in ProcessPending, which advances the queue
 * from its head. Requests only append an operation, so the scene list doesn't change under the
 * code that asks. Activate clears the old scenes for a single load, runs the registered builder
 * between BeginBuild and EndBuild, wakes the kept roots and then tells the loaded handlers.
 * Handles tie objects to scenes: 0 stands for no scene, and kDontDestroyOnLoad keeps an object out
 * of each unload done here.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <exception>

#include "platform/engine/CallbackGuard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::RegisteredNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

namespace {
void LogUnknown(std::string_view name) {
  Debug::LogError("Scene '" + std::string(name) +
                  "' couldn't be loaded because it is not a registered scene; the current scene keeps running");
}
}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  // Checked before anything is cancelled, so a misspelt name leaves the pending loads alone.
  if (!IsRegistered(name)) return LogUnknown(name);
  if (mode == LoadSceneMode::Single) CancelPendingLoads(name);
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  op->mode_ = mode;
  op->progress_ = 0.9f;  // nothing to wait for: activates at the next frame start
  op->elapsed_ = asyncLoadSeconds;
  op->synchronous_ = true;
  queue_.push_back(std::move(op));
}

// Synchronous loads before it stay: they are due at the same frame start.
// Unloads stay too: they build nothing.
void SceneManager::CancelPendingLoads(std::string_view replacedBy) {
  for (const auto& op : queue_) {
    if (op->synchronous_ || op->unload_) continue;
    // The flag is set before the operation leaves the queue because callers may still hold it and
    // learn its fate from isCancelled().
    op->cancelled_ = true;
    Debug::Log("Scene '" + op->scene_ + "' will not be activated: the load of '" + std::string(replacedBy) +
               "' replaces it");
  }
  std::erase_if(queue_, [](const auto& op) { return op->cancelled_; });
}

void SceneManager::Cancel(const std::shared_ptr<AsyncOperation>& operation) {
  if (!operation || operation->done_) return;
  operation->cancelled_ = true;
  std::erase(queue_, operation);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    LogUnknown(name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  op->mode_ = mode;
  queue_.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  // This only checks that the scene exists now; ProcessPending looks it up by name again when the
  // unload's turn comes.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
  if (it == scenes_.end()) {
    Debug::LogError("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  op->unload_ = true;
  // The full waiting time counts as already spent, so an unload is due as soon as it reaches the
  // head. It still waits for allowSceneActivation.
  op->elapsed_ = asyncLoadSeconds;
  queue_.push_back(op);
  return op;
}

// Only the head of the queue advances; a load held at 0.9 holds back the rest.
void SceneManager::ProcessPending(double unscaledDelta) {
  // Operations that are due follow one another within a single call; the first one still loading
  // or held ends it.
  while (!queue_.empty()) {
    auto op = queue_.front();
    if (op->progress_ < 0.9f) {
      op->elapsed_ += unscaledDelta;
      // With asyncLoadSeconds at 0.5 and 0.25 s elapsed the share is 0.5 and progress 0.45. A
      // length of zero or less finishes at once, which also avoids the division.
      const double share = asyncLoadSeconds > 0 ? std::min(1.0, op->elapsed_ / asyncLoadSeconds) : 1.0;
      op->progress_ = static_cast<float>(0.9 * share);
      if (share < 1.0) return;
      op->progress_ = 0.9f;
    }
    if (!op->allowSceneActivation) return;
    // Taken off before it runs: builders and handlers may queue or cancel loads, which changes the
    // vector, and the head must not be found there again.
    queue_.erase(queue_.begin());
    if (op->unload_) {
      for (const auto& scene : scenes_)
        if (scene.name == op->scene_) {
          Unload(scene.handle);
          // Unload erases from scenes_, so the loop must not go on. If the scene has gone in the
          // meantime nothing is unloaded, yet the operation still counts as done.
          break;
        }
    } else {
      Activate(op->scene_, op->mode_);
    }
    op->progress_ = 1.0f;
    op->done_ = true;
  }
}

int SceneManager::NewSceneHandle(const std::string& name) {
  // Handles count up from 1 and are not reused, so an old handle can't come to mean a newer scene.
  const int handle = nextHandle_++;
  scenes_.push_back(Scene{handle, name, true});
  return handle;
}

void SceneManager::Unload(int handle) {
  // The roots are collected first so that the walk over the engine's objects is over before
  // destruction starts. Handle 0 works as well: it clears objects without a scene and matches no
  // entry in scenes_.
  std::vector<GameObject*> roots;
  for (const auto& object : engine_.objects())
    if (object->sceneHandle() == handle && !object->parent() && !object->IsDestroyed()) roots.push_back(object.get());
  for (auto* root : roots) engine_.DestroyObject(root);
  engine_.FlushDestruction();
  std::erase_if(scenes_, [handle](const Scene& s) { return s.handle == handle; });
  // The longest-loaded scene left becomes active, or 0 when none is left.
  if (activeHandle_ == handle) activeHandle_ = scenes_.empty() ? 0 : scenes_.front().handle;
}

void SceneManager::Activate(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // Everything but the kept objects goes, scene-less ones included.
    std::vector<int> handles{0};
    // Handles are copied because each Unload shrinks scenes_. With scenes 3 and 4 loaded the list
    // is 0, 3, 4; kept objects carry -1 and are not in it.
    for (const auto& scene : scenes_) handles.push_back(scene.handle);
    for (int handle : handles) Unload(handle);
    ++singleLoadsDone_;
  }
  const int handle = NewSceneHandle(name);
  if (mode == LoadSceneMode::Single || activeHandle_ == 0) activeHandle_ = handle;

  // While this is set, CurrentCreationScene assigns new objects to the scene being built, even
  // when an additive load leaves another scene active.
  buildingHandle_ = handle;
  engine_.BeginBuild();
  // An exception must not skip EndBuild or leave buildingHandle_ set. The scene stays loaded with
  // whatever was built, and the handlers still hear of it.
  try {
    builders_.at(name)();
  } catch (const std::exception& e) {
    Debug::LogError("Scene '" + name + "' failed to build: " + e.what());
  } catch (...) {
    Debug::LogError("Scene '" + name + "' failed to build: an exception that is no std::exception");
  }
  engine_.EndBuild();
  buildingHandle_ = 0;

  // Kept objects made by the builder wake with the scene too.
  engine_.WakeDormantRoots();

  const Scene loaded = scenes_.back();
  const auto handlers = loadedHandlers_;  // a handler may add or remove handlers
  for (const auto& [token, handler] : handlers) {
    // One failing listener must not keep the scene from the others.
    try {
      handler(loaded, mode);
    } catch (...) {
      LogException("the scene-loaded handler for '" + name + "'", std::current_exception());
    }
  }
}

Scene SceneManager::GetActiveScene() const {
  for (const auto& scene : scenes_)
    if (scene.handle == activeHandle_) return scene;
  // Handle 0, so IsValid() is false for the caller.
  return Scene{};
}

std::vector<Scene> SceneManager::LoadedScenes() const { return scenes_; }

int SceneManager::sceneCount() const { return static_cast<int>(scenes_.size()); }

int SceneManager::AddSceneLoaded(LoadedHandler handler) {
  const int token = nextToken_++;
  loadedHandlers_.emplace_back(token, std::move(handler));
  return token;
}

void SceneManager::RemoveSceneLoaded(int token) {
  std::erase_if(loadedHandlers_, [token](const auto& entry) { return entry.first == token; });
}

int SceneManager::CurrentCreationScene() const { return buildingHandle_ != 0 ? buildingHandle_ : activeHandle_; }

void SceneManager::ResetForTests() {
  // Scenes, builders and counters stay. As tokens keep counting, one from before the reset can't
  // remove a handler added later.
  queue_.clear();
  loadedHandlers_.clear();
}

}  // namespace engine
