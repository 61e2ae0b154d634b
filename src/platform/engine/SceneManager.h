// Scenes: builders registered by name; synchronous, asynchronous and additive
// loads. Loads take effect at the start of a frame, never in the middle.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
  int handle = 0;
  std::string name;
  bool isLoaded = false;
  bool IsValid() const { return handle != 0; }
};

// Progress of an asynchronous load: 0 to 0.9 while loading, held at 0.9
// until allowSceneActivation, 1 and isDone after activation. A cancelled
// operation never takes effect: it stays not done, its progress frozen.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool isCancelled() const { return cancelled_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string scene_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  double elapsed_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
  bool unload_ = false;
  bool synchronous_ = false;  // LoadScene: due at the next frame start
};

class Engine;

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedHandler = std::function<void(const Scene&, LoadSceneMode)>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // The builder creates the scene's objects with GameObject::Create; they wake
  // together once it returns.
  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;
  std::vector<std::string> RegisteredNames() const;

  // Takes effect at the start of the next frame. Unknown names are logged and
  // ignored. A single load cancels every asynchronous load asked for before
  // it and not yet activated, held ones included: the scenes they would add
  // to are going, so none of theirs is built.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Operations take effect in the order asked; one held at 0.9 holds back
  // every later one except a single synchronous load.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  // Drops a pending operation: it never takes effect. One already done (or
  // none) is left as it is.
  void Cancel(const std::shared_ptr<AsyncOperation>& operation);

  Scene GetActiveScene() const;
  std::vector<Scene> LoadedScenes() const;
  int sceneCount() const;
  // Single loads that have taken effect so far.
  int singleLoadsDone() const { return singleLoadsDone_; }

  // The scene-loaded event; a handler lives as long as its token.
  int AddSceneLoaded(LoadedHandler handler);
  void RemoveSceneLoaded(int token);

  // Headless length of an asynchronous load, in unscaled seconds.
  double asyncLoadSeconds = 0.5;

  // Called by the engine at the start of each frame.
  void ProcessPending(double unscaledDelta);
  // The scene that objects created now belong to.
  int CurrentCreationScene() const;
  static constexpr int kDontDestroyOnLoad = -1;
  void ResetForTests();

 private:
  void CancelPendingLoads(std::string_view replacedBy);
  void Activate(const std::string& name, LoadSceneMode mode);
  void Unload(int handle);
  int NewSceneHandle(const std::string& name);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<Scene> scenes_;  // loaded scenes; the first is the active one
  int activeHandle_ = 0;
  int buildingHandle_ = 0;
  int nextHandle_ = 1;
  std::vector<std::shared_ptr<AsyncOperation>> queue_;  // pending loads, in order
  std::vector<std::pair<int, LoadedHandler>> loadedHandlers_;
  int nextToken_ = 1;
  int singleLoadsDone_ = 0;
};

}  // namespace engine
