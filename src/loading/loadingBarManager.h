// The splash scene's loading bar: fills at a timed rate, offers the app-open
// ad after 3 s (faster fill when it shows; slower fill and a new check every
// 3 s when none is ready) and loads the main menu once it passes 100.
#pragma once

#include "ads/AppOpenAdManager.h"
#include "loading/bars/TimedLoadingBar.h"
#include "platform/engine/Ref.h"

class loadingBarManager : public TimedLoadingBar {
 public:
  static constexpr const char* kMainMenuScene = "_MainMenu";
  static constexpr double kCheckSeconds = 3;
  static constexpr int kStartRate = 20;
  static constexpr int kAdShownRate = 65;
  static constexpr int kWaitingRate = 5;

  engine::Ref<AppOpenAdManager> OpenAdManager;  // scene reference

  void Start() override;
  void Update() override;
  void CheckForAppopen();

 private:
  bool AppOpenAdReady() const;
  void RequestAppOpenAd();

  bool menuRequested_ = false;
};
