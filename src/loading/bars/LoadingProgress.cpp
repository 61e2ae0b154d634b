/*
 * Enabling rewinds the bar, Update advances it, and Finish hides the panel before running the
 * shared callbacks.
 */
#include "loading/bars/LoadingProgress.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

std::vector<LoadingProgress::LoadCallback> LoadingProgress::LoadGamePlay;

void LoadingProgress::OnEnable() {
  // At a time scale of 0 the bar would never grow.
  engine::Time::SetTimeScale(1);
  ResetBar();
}

void LoadingProgress::Update() {
  if (AdvanceBar()) Finish();
}

void LoadingProgress::Finish() {
  gameObject()->SetActive(false);
  const auto callbacks = LoadGamePlay;  // a callback may add to the list
  for (const auto& callback : callbacks)
    if (callback) callback(true);
  LoadGamePlay.clear();
}
