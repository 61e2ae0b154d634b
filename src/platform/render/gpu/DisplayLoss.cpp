#include "platform/render/gpu/DisplayLoss.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace engine {

namespace {

// Xlib's types, without its headers: SDL loads libX11 itself.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

// Runs on the main thread, inside the SDL or GL call that found the
// connection gone; Xlib exits if it returns, so it ends the process itself.
int OnDisplayLost(void*) {
  Debug::LogError("The display went away under the window; saved progress is checkpointed and the game exits");
  PlayerPrefs::Save();
  std::fflush(nullptr);
  _exit(kDisplayLostExitCode);
}

}  // namespace

void WatchForDisplayLoss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  // SDL loaded libX11 already (on its own, or linked): take that copy, never a second one.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"))) set(OnDisplayLost);
  dlclose(x11);
}

}  // namespace engine
