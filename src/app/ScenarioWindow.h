// The window scenario files play in (`--window --script`): it draws every
// frame of each file's app run and saves screenshots. Headless runs have
// none; the game's clock is the virtual one either way, so a file plays the
// same in the window as without it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/engine/Result.h"

namespace app {

class GameApp;

// What a saved screenshot holds.
struct ScenarioShot {
  int width = 0, height = 0;
  size_t colours = 0;      // distinct RGB values
  size_t meshes = 0;       // drawn in the frame
  size_t uiTriangles = 0;  // of every canvas, text included
};

class ScenarioWindow {
 public:
  virtual ~ScenarioWindow() = default;

  // Right after a file's fresh app run is made / first thing as it ends.
  virtual void Attach(GameApp& app) = 0;
  virtual void Detach() = 0;
  // Why the window no longer plays (the player closed it, the renderer does
  // not start); empty while it does. The run stops then.
  virtual std::string stopReason() const = 0;
  // Draws the attached run as it stands, without running a frame, and saves
  // that picture as a PNG at path.
  virtual engine::Result<ScenarioShot> SaveScreenshot(const std::filesystem::path& path) = 0;

  // The window the scenario files in progress play in; nullptr headless.
  static ScenarioWindow* Current();
  // Makes a window the current one while it lives (the runner, per run).
  class Scope {
   public:
    explicit Scope(ScenarioWindow* window);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ScenarioWindow* previous_;
  };
};

}  // namespace app
