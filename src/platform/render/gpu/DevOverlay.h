// The developer's overlay (Dear ImGui), off until F1: the frame time graph
// and the tree of live objects with their components. Everything it needs on
// the GPU is made with it, so showing it never stalls a frame.
#pragma once

#include <array>
#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

class GameObject;
class GlWindow;

class DevOverlay {
 public:
  static constexpr int kFrameHistory = 240;

  DevOverlay(Engine& engine, GlWindow& window);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  void Toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  // The SDL_Event to the overlay; true when it keeps it from the game.
  bool Observe(const void* sdlEvent);
  // Records the frame's length, and draws the overlay over the frame when shown.
  void Draw(double frameSeconds);

 private:
  void DrawFrameTimes();
  void DrawSceneTree();
  void DrawObject(GameObject* object);

  Engine& engine_;
  GlWindow& window_;
  bool visible_ = false;
  std::array<float, kFrameHistory> frameMs_{};
  int next_ = 0;
};

}  // namespace engine
