// Drains SDL's event queue into the engine: keys, mouse, touches and game
// controllers become engine input; focus loss and minimising pause the app.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class GlWindow;

class SdlInput {
 public:
  // What the window itself should do after a poll.
  struct Requests {
    bool quit = false;
    bool toggleFullscreen = false;  // F11
    bool toggleOverlay = false;     // F1
  };
  // Sees every SDL event (an SDL_Event) first; true keeps it from the game.
  using Observer = std::function<bool(const void* sdlEvent)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  SdlInput(Engine& engine, const GlWindow& window);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Also keeps the engine's screen size the window's drawable size.
  Requests Poll();

 private:
  Vector2 ToScreen(float windowX, float windowY) const;
  void OnWindowEvent(int event);
  void OnControllerAdded(int deviceIndex);
  void OnControllerRemoved(int32_t instanceId);

  Engine& engine_;
  const GlWindow& window_;
  std::vector<void*> controllers_;  // SDL_GameController handles
  Observer observer_;
};

}  // namespace engine
