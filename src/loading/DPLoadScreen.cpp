#include "loading/DPLoadScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"

engine::Ref<DPLoadScreen> DPLoadScreen::instance;

DPLoadScreen* DPLoadScreen::Instance() {
  if (auto* loader = instance.get()) return loader;
  auto* object = engine::GameObject::Create(kObjectName);
  auto* loader = object->AddComponent<DPLoadScreen>();
  instance = loader;
  engine::DontDestroyOnLoad(object);
  return loader;
}

int DPLoadScreen::RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  auto whole = static_cast<long long>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
  return static_cast<int>(whole);
}

void DPLoadScreen::LoadLevel(const std::string& levelName, bool manualSceneActivation,
                             const std::string& customLoadScene) {
  AbandonRunningLoad();
  StartCoroutine(ReplacingLoad(levelName, manualSceneActivation, customLoadScene));
}

void DPLoadScreen::LoadLevel(const std::string& levelName, const std::string& customLoadScene) {
  LoadLevel(levelName, false, customLoadScene);
}

void DPLoadScreen::LoadLevelAddictive(const std::string& name) {
  AbandonRunningLoad();
  StartCoroutine(AdditiveLoad(name));
}

// The abandoned background load is cancelled, not left to finish: its scene
// would be built and woken only to be replaced, or held at its ready point.
void DPLoadScreen::AbandonRunningLoad() {
  StopAllCoroutines();
  engine::Scenes::Cancel(operation_);
  operation_.reset();
}

// A load cancelled by someone else's scene load never finishes.
bool DPLoadScreen::Ended(const engine::AsyncOperation& operation) {
  return operation.isDone() || operation.isCancelled();
}

int DPLoadScreen::ProgressOf(float progress, bool manualSceneActivation) const {
  if (!manualSceneActivation) return RoundHalfToEven(progress * 100.0);
  // The bar reaches 100 at the ready point, where a manual load waits.
  return RoundHalfToEven(std::clamp(progress / kReadyPoint * 100.0, 0.0, 100.0));
}

engine::Routine DPLoadScreen::ReplacingLoad(std::string levelName, bool manualSceneActivation,
                                            std::string customLoadScene) {
  Progress = 0;
  OnStartWaitingEventToActivateScene.Clear();
  _activeScene = true;
  engine::Scenes::LoadScene(customLoadScene);
  co_await engine::NextFrame{};
  // The loading scene's components have started (and subscribed) by the next one.
  co_await engine::NextFrame{};
  operation_ = engine::Scenes::LoadSceneAsync(levelName);
  if (!operation_) co_return;  // an unknown target: the engine has said so
  const std::shared_ptr<engine::AsyncOperation> operation = operation_;
  if (manualSceneActivation) {
    operation->allowSceneActivation = false;
    _activeScene = false;
  }
  while (!Ended(*operation)) {
    const float progress = operation->progress();
    if (!manualSceneActivation || progress < kReadyPoint) {
      Progress = ProgressOf(progress, manualSceneActivation);
    } else {
      Progress = 100;
      if (!operation->allowSceneActivation) {
        OnStartWaitingEventToActivateScene.Raise();
        while (!_activeScene && !operation->isCancelled()) co_await engine::NextFrame{};
        operation->allowSceneActivation = true;
      }
    }
    co_await engine::NextFrame{};
  }
  OnStartWaitingEventToActivateScene.Clear();
  operation_.reset();
}

engine::Routine DPLoadScreen::AdditiveLoad(std::string name) {
  Progress = 0;
  if (OnStartLoadEventAddictive.Count() > 0) OnStartLoadEventAddictive.Raise();
  co_await engine::NextFrame{};
  operation_ = engine::Scenes::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
  const std::shared_ptr<engine::AsyncOperation> operation = operation_;
  if (!operation) {
    // An unknown scene never finishes: no end callbacks, and none left over
    // for the next additive load.
    OnStartLoadEventAddictive.Clear();
    OnEndLoadEventAddictive.Clear();
    co_return;
  }
  while (!Ended(*operation)) {
    Progress = ProgressOf(operation->progress(), false);
    co_await engine::NextFrame{};
  }
  if (operation->isDone() && OnEndLoadEventAddictive.Count() > 0) OnEndLoadEventAddictive.Raise();
  OnStartLoadEventAddictive.Clear();
  OnEndLoadEventAddictive.Clear();
  operation_.reset();
}
