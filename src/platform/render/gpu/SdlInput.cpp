/*
 * Turns SDL events into engine input and requests to the window's owner. Poll drains the queue: it
 * offers each event to the observer, then sends the keys, pointer positions and pad input it
 * leaves on to the engine, while quit and the function-key toggles go back to the caller. Mouse
 * and touch positions pass through ToScreen, which reads the window's sizes at that moment. Open
 * controllers live in controllers_, which the constructor and plug-in events fill, unplug events
 * shrink and the destructor closes.
 */
#include "platform/render/gpu/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/render/gpu/GlWindow.h"
#include "platform/render/gpu/SdlKeyMap.h"

namespace engine {

namespace {

void PostAxis(const SDL_ControllerAxisEvent& axis) {
  // SDL's axes run from -32768 to 32767, so 32767 gives exactly 1 and the lowest reading lands a
  // hair beyond -1. Triggers start at 0.
  const float value = static_cast<float>(axis.value) / 32767.0f;
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return Input::PostGamepadAxis(GamepadAxis::LeftX, value);
    case SDL_CONTROLLER_AXIS_LEFTY: return Input::PostGamepadAxis(GamepadAxis::LeftY, -value);  // up is positive
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return Input::PostGamepadAxis(GamepadAxis::LeftTrigger, value);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return Input::PostGamepadAxis(GamepadAxis::RightTrigger, value);
    // The right stick's axes end here and are dropped.
    default: return;
  }
}

void PostKey(KeyCode key, bool down) {
  // None is how KeyFromSdl and MouseKey report a key or button without a mapping, so their callers
  // need no check.
  if (key == KeyCode::None) return;
  down ? Input::PostKeyDown(key) : Input::PostKeyUp(key);
}

// The D-pad is the arrow keys: it rides the bike in a level and moves the
// focus in the menus, with no rules of its own to keep in step.
void PostButton(uint8_t button, bool pressed) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PostKey(KeyCode::UpArrow, pressed);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PostKey(KeyCode::DownArrow, pressed);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PostKey(KeyCode::LeftArrow, pressed);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PostKey(KeyCode::RightArrow, pressed);
    case SDL_CONTROLLER_BUTTON_A: return Input::PostGamepadButton(GamepadButton::South, pressed);
    case SDL_CONTROLLER_BUTTON_B: return Input::PostGamepadButton(GamepadButton::East, pressed);
    case SDL_CONTROLLER_BUTTON_X: return Input::PostGamepadButton(GamepadButton::West, pressed);
    case SDL_CONTROLLER_BUTTON_Y: return Input::PostGamepadButton(GamepadButton::North, pressed);
    case SDL_CONTROLLER_BUTTON_START: return Input::PostGamepadButton(GamepadButton::Start, pressed);
    case SDL_CONTROLLER_BUTTON_BACK: return Input::PostGamepadButton(GamepadButton::Back, pressed);
    default: return;
  }
}

// Mouse buttons travel as key codes, so they share PostKey with the keyboard; extra side buttons
// give None.
KeyCode MouseKey(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
    default: return KeyCode::None;
  }
}

}  // namespace

// Both references are kept, so the engine and the window must outlive this object.
SdlInput::SdlInput(Engine& engine, const GlWindow& window) : engine_(engine), window_(window) {
  // Touches arrive as touches; SDL's imitation mouse clicks would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Opens the pads already plugged in, without waiting for their events.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OnControllerAdded(i);
}

SdlInput::~SdlInput() {
  for (void* controller : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

// Scales window units to drawable pixels, then flips y. With an 800x600 window and a 1600x1200
// drawable, (100, 50) becomes (200, 1100). A window without area uses ratio 1, which avoids
// dividing by zero.
Vector2 SdlInput::ToScreen(float windowX, float windowY) const {
  const Vector2 window = window_.WindowSize(), drawable = window_.DrawableSize();
  const Vector2 ratio = window.x > 0 && window.y > 0 ? drawable / window : Vector2(1, 1);
  return {windowX * ratio.x, drawable.y - windowY * ratio.y};  // the engine's y runs up
}

void SdlInput::OnWindowEvent(int event) {
  const bool pause = event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED;
  const bool resume = event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_RESTORED;
  // Other window events, such as moves, leave the pause state as it is.
  if (pause || resume) Application::SetPaused(pause);
}

void SdlInput::OnControllerAdded(int deviceIndex) {
  // Joysticks that SDL has no controller mapping for are ignored.
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // A device index can shift as devices come and go; the instance id stays with the device while
  // it is connected, so duplicates are matched by id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // Devices present at start arrive again as "added" events.
  for (void* open : controllers_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(open))) == id) {
      // SDL counts opens of the same device, so this close drops the extra one and the stored
      // handle stays usable.
      SDL_GameControllerClose(controller);
      return;
    }
  controllers_.push_back(controller);
}

void SdlInput::OnControllerRemoved(int32_t instanceId) {
  // The handle is closed just before its entry is erased, so the destructor cannot close it a
  // second time. An id that was never stored changes nothing.
  std::erase_if(controllers_, [&](void* open) {
    auto* controller = static_cast<SDL_GameController*>(open);
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != instanceId) return false;
    SDL_GameControllerClose(controller);
    return true;
  });
}

SdlInput::Requests SdlInput::Poll() {
  Requests requests;
  const Vector2 drawable = window_.DrawableSize();
  // Set ahead of the event loop, so the engine has the present size before this poll's input is
  // posted.
  engine_.app().screenWidth = static_cast<int>(drawable.x);
  engine_.app().screenHeight = static_cast<int>(drawable.y);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Tested before the observer, so F1 toggles the overlay even when the observer keeps the
    // event. If it doesn't, F1 also reaches the engine as a key.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat)
      requests.toggleOverlay = true;
    // A kept event skips the whole switch, quit, focus and controller changes included.
    if (observer_ && observer_(&event)) continue;
    switch (event.type) {
      case SDL_QUIT: requests.quit = true; break;
      case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) requests.toggleFullscreen = true;
        // Auto-repeat is filtered out, so holding a key posts one press until it is released.
        if (!event.key.repeat) PostKey(KeyFromSdl(event.key.keysym.sym), true);
        break;
      case SDL_KEYUP: PostKey(KeyFromSdl(event.key.keysym.sym), false); break;
      case SDL_MOUSEMOTION:
        engine_.input().Post({InputState::Event::MouseMove, KeyCode::None,
                              ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // The position goes in before the button, so the press or release is handled where the
        // pointer is now.
        engine_.input().Post({InputState::Event::MouseMove, KeyCode::None,
                              ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
        PostKey(MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so they are scaled to window
        // units for ToScreen: x 0.5 in an 800 wide window is 400.
        const Vector2 window = window_.WindowSize();
        const auto kind = event.type == SDL_FINGERDOWN ? InputState::Event::TouchDown
                          : event.type == SDL_FINGERUP ? InputState::Event::TouchUp
                                                       : InputState::Event::TouchMove;
        engine_.input().Post({kind, KeyCode::None, ToScreen(event.tfinger.x * window.x, event.tfinger.y * window.y),
                              static_cast<int>(event.tfinger.fingerId)});
        break;
      }
      // Here which is a device index; in the removal event below it is an instance id.
      case SDL_CONTROLLERDEVICEADDED: OnControllerAdded(event.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: OnControllerRemoved(event.cdevice.which); break;
      case SDL_CONTROLLERAXISMOTION: PostAxis(event.caxis); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: PostButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN); break;
      default: break;
    }
  }
  return requests;
}

}  // namespace engine
