// The loading bar of the in-menu loading panel shown before free ride and
// missions: restarts each time the panel shows, and once it passes 100 hides
// itself and hands over to the callbacks in LoadGamePlay (which load the level).
#pragma once

#include <functional>
#include <vector>

#include "loading/bars/TimedLoadingBar.h"

class LoadingProgress : public TimedLoadingBar {
 public:
  using LoadCallback = std::function<void(bool)>;

  // Shared by every LoadingProgress; each called once with true at the end,
  // then emptied.
  static std::vector<LoadCallback> LoadGamePlay;
  static void ResetStatics() { LoadGamePlay.clear(); }

  void OnEnable() override;
  void Update() override;

 private:
  void Finish();
};
