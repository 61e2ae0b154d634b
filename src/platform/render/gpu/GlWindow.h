// The desktop window and its OpenGL 3.3 core context (SDL2 underneath; no
// SDL type leaks past this header but the opaque window handle).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Crust Courier";
  int width = 1280;
  int height = 720;
  // Swaps wait for the display's refresh where the driver can; runs on the
  // virtual clock (screenshots, scenarios, the benchmark) draw as fast as they can.
  bool vsync = true;
};

class GlWindow {
 public:
  // nullptr, with the reason in why, when there is no display or no GL 3.3.
  static std::unique_ptr<GlWindow> Open(const WindowOptions& options, std::string& why);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Pixels the GL draws into, and the window's own units (mouse events use
  // these; they differ on high-density screens).
  Vector2 DrawableSize() const;
  Vector2 WindowSize() const;
  void Swap();
  // True when the driver took a swap interval, so swaps keep to the display.
  bool vsyncPaces() const { return vsyncPaces_; }
  // The refresh rate of the window's display in Hz, 0 when it is unknown.
  int RefreshRate() const;
  void ToggleFullscreen();
  // "OpenGL 4.5 (Core Profile) Mesa ...": what the driver says it is.
  std::string Describe() const;
  // For libraries that draw into the window themselves (the dev overlay).
  SDL_Window* handle() const { return window_; }
  void* context() const { return context_; }

 private:
  GlWindow(SDL_Window* window, void* context, bool vsyncPaces)
      : window_(window), context_(context), vsyncPaces_(vsyncPaces) {}
  SDL_Window* window_;
  void* context_;
  bool vsyncPaces_;
  bool fullscreen_ = false;
};

}  // namespace engine
