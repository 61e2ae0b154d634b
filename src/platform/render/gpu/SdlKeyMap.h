// SDL's key codes in the engine's terms.
#pragma once

#include "platform/engine/Input.h"

namespace engine {

// KeyCode::None for keys the game has no name for. sdlKey is an SDL_Keycode.
KeyCode KeyFromSdl(int sdlKey);

}  // namespace engine
