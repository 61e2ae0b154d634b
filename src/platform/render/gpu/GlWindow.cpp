/*
 * Brings up SDL, a resizable high-density window and its GL context in one call, and gives back an
 * object that owns all three. The order in Open matters: SDL starts first, the context attributes
 * are set before the window is made because SDL reads them then, and vsync is asked for last
 * because a swap interval belongs to the current context. The destructor undoes this in reverse
 * and ends with SDL_Quit, which shuts SDL down for the whole process, so nothing may use SDL after
 * the window has gone.
 */
#include "platform/render/gpu/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/render/gpu/DisplayLoss.h"

namespace engine {

namespace {

// OpenGL 3.3 core on the desktop; in the browser OpenGL ES 3.0, which is
// WebGL 2 (the renderer's shaders keep to what both take).
void AskForCoreContext() {
#if defined(__EMSCRIPTEN__)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Adaptive vsync first (a late frame shows at once rather than a refresh
// later), then plain vsync. False when the driver takes neither, as Xvfb's.
bool AskForVsync(bool wanted) {
  if (!wanted) {
    SDL_GL_SetSwapInterval(0);
    return false;
  }
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options, std::string& why) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  WatchForDisplayLoss();
  AskForCoreContext();
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    // The text is copied before the clean-up below, as later SDL calls can replace the message.
    // This one branch serves a failed window and a failed context; only the second has a window to
    // destroy.
    why = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  const bool vsync = AskForVsync(options.vsync);
  return std::unique_ptr<GlWindow>(new GlWindow(window, context, vsync));
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

Vector2 GlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 GlWindow::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

int GlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL also reports 0 for a mode whose rate it does not know, so callers have one value to test
  // for.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

void GlWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  // The desktop flavour of fullscreen keeps the display's current mode and stretches the window
  // over it; 0 returns to a plain window.
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string GlWindow::Describe() const {
  auto text = [](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null on an error, and a std::string must not be built from null.
    return std::string(s ? s : "?");
  };
  return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace engine
