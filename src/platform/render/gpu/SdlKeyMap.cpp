/*
 * Translates SDL key codes to KeyCode: letters and digits by their distance from the start of
 * their run, the others through a switch.
 */
#include "platform/render/gpu/SdlKeyMap.h"

#include <SDL2/SDL_keycode.h>

namespace engine {

namespace {

// Relies on KeyCode numbering A to Z and Alpha0 to Alpha9 consecutively; reordering them would mix
// up keys.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

}  // namespace

KeyCode KeyFromSdl(int sdlKey) {
  // SDL's letter codes are consecutive too: SDLK_c is two past SDLK_a, so it lands two past
  // KeyCode::A.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return Offset(KeyCode::A, sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return Offset(KeyCode::Alpha0, sdlKey - SDLK_0);
  switch (sdlKey) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    // The keypad's Enter is indistinguishable from Return after this.
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    default: return KeyCode::None;
  }
}

}  // namespace engine
