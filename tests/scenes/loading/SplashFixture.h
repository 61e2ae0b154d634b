// A whole app run booted into the real "Splash" (persistent start-up objects
// first, as the game starts), with a stand-in "_MainMenu" and a record of
// what the splash bar showed frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "loading/loadingBarManager.h"
#include "platform/ads/AdSimulation.h"
#include "platform/engine/GameObject.h"

namespace splash_test {

struct BarFrame {
  double time;  // scaled seconds since boot, at the end of the frame
  float value;
  std::string text;
  float fill;
};

class SplashRun {
 public:
  explicit SplashRun(double framesPerSecond, bool appOpenFills = true) {
    game.engine().SetFrameSeconds(1.0 / framesPerSecond);
    game.engine().scenes().Register("_MainMenu", [] { engine::GameObject::Create("MainMenuStandIn"); });
    engine::ads::AdSimulation::Instance().SetFill(engine::ads::AdNetwork::Primary, "app-open", appOpenFills);
    game.Boot("Splash");
    Record();
  }

  loadingBarManager* Bar() const { return engine::FindObjectOfType<loadingBarManager>(); }
  std::string Scene() { return game.engine().scenes().GetActiveScene().name; }
  double Time() { return game.engine().time().time; }

  // Frames until the main menu is the active scene (or `limit` seconds).
  // Returns the time of the frame that made it active.
  double RunToMenu(double limit = 20) {
    while (Scene() != "_MainMenu" && Time() < limit) {
      Frame();
      Record();
    }
    return Time();
  }
  void RunUntil(double seconds) {
    while (Time() < seconds - 1e-9 && Scene() == "Splash") {
      Frame();
      Record();
    }
  }
  // The player closes an app-open ad that has opened before the next frame:
  // while it is up the app is in the background and the splash stands still.
  void Frame() {
    if (engine::Application::isPaused()) {
      EXPECT_EQ(engine::ads::AdSimulation::Instance().PlayerActs(engine::ads::PlayerAction::Close), "");
    }
    game.engine().Frame();
  }
  int Lines(const std::string& line) { return game.capture().CountExactly(line); }
  bool Shown(const std::string& text) const {
    for (const auto& frame : frames)
      if (frame.text == text) return true;
    return false;
  }

  app::TempDirectory dir{"crust-splash"};
  app::GameApp game{app::QuietAppOptions(dir.path())};
  std::vector<BarFrame> frames;

 private:
  void Record() {
    if (auto* bar = Bar())
      frames.push_back({Time(), bar->loadingProgress, bar->ShowLoadingAmount->text, bar->slider->fillAmount()});
  }
};

}  // namespace splash_test
