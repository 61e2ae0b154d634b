// The scene loader: replaces the current scene by a loading scene at once,
// loads the target scene in the background behind it and publishes the
// progress in whole percent; or adds a scene in the background. A single
// kept object that creates itself on first use of Instance().
#pragma once

#include <memory>
#include <string>

#include "loading/LoadEventList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class AsyncOperation;
}

class DPLoadScreen : public engine::Component {
 public:
  using LoadEvent = LoadEventList::LoadEvent;

  static constexpr const char* kObjectName = "_DPLoadScreen";
  // A background load stops here until its activation is allowed.
  static constexpr float kReadyPoint = 0.9f;

  // The one loader; none before the first Instance() and after destruction.
  static engine::Ref<DPLoadScreen> instance;
  // The loader, created (kept across scene loads) when there is none.
  static DPLoadScreen* Instance();
  static void ResetStatics() { instance = nullptr; }
  // Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static int RoundHalfToEven(double value);

  int Progress = 0;           // 0..100
  bool _activeScene = false;  // the waiting target scene may take over
  // Raised once when a manually activated load reaches its ready point.
  LoadEventList OnStartWaitingEventToActivateScene;
  LoadEventList OnStartLoadEventAddictive;
  LoadEventList OnEndLoadEventAddictive;

  void LoadLevel(const std::string& levelName, bool manualSceneActivation, const std::string& customLoadScene);
  void LoadLevel(const std::string& levelName, const std::string& customLoadScene);
  void ActivateScene() { _activeScene = true; }
  void LoadLevelAddictive(const std::string& name);

 private:
  void AbandonRunningLoad();
  static bool Ended(const engine::AsyncOperation& operation);
  engine::Routine ReplacingLoad(std::string levelName, bool manualSceneActivation, std::string customLoadScene);
  engine::Routine AdditiveLoad(std::string name);
  int ProgressOf(float progress, bool manualSceneActivation) const;

  std::shared_ptr<engine::AsyncOperation> operation_;  // the background load in progress
};
