// Keys, mouse and touches. Events posted between frames take effect at the
// start of the next frame; "down" lasts exactly that frame. Positions are
// screen pixels with the origin at the bottom-left, y up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class KeyCode {
  None,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  F1,
  F2,
  F3,
  F4,
  Mouse0,
  Mouse1,
  Mouse2,
};

// A key by its enumerator's name ("UpArrow", "W", "Alpha1"); none for an
// unknown name or for None.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

// One gamepad, as the desktop's controller layer reports it.
enum class GamepadAxis { LeftX, LeftY, LeftTrigger, RightTrigger, Count };  // sticks -1..1, triggers 0..1
enum class GamepadButton { South, East, West, North, Start, Back, Count };  // South is the bottom face button

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  std::unordered_set<int> held, down, up;
  std::vector<Touch> touches;
  Vector2 mousePosition{0, 0};
  float padAxes[static_cast<int>(GamepadAxis::Count)] = {};
  std::unordered_set<int> padHeld, padDown;
  // Posted since the last frame, applied at the next frame start.
  struct Event {
    enum Kind { KeyDown, KeyUp, TouchDown, TouchUp, MouseMove, PadAxis, PadButtonDown, PadButtonUp, TouchMove } kind;
    KeyCode key = KeyCode::None;
    Vector2 position{0, 0};
    int fingerId = 0;  // for pad events: the axis or button
    float value = 0;   // for PadAxis
  };
  std::vector<Event> pending;
  std::vector<int> touchesEnding;      // taps to lift at the next frame start
  std::vector<KeyCode> keysReleasing;  // presses to release at the next frame start
  int nextPostedFinger = 1 << 20;      // posted touches' ids, clear of the window's own

  void BeginFrame();
  void Post(const Event& event) { pending.push_back(event); }

 private:
  void MoveTouch(int fingerId, Vector2 position);
};

namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKey();
bool anyKeyDown();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
Vector2 mousePosition();
int touchCount();
Touch GetTouch(int index);

// Feeding input (desktop backend, scenario runner).
void PostKeyDown(KeyCode key);
void PostKeyUp(KeyCode key);
// A tap: the finger goes down next frame and lifts the frame after.
void PostTap(Vector2 position);
// A key press: down next frame, released the frame after.
void PostKeyPress(KeyCode key);
// A finger that goes down next frame and stays until PostTouchUp; returns its id.
int PostTouchDown(Vector2 position);
void PostTouchUp(int fingerId);

// Gamepad: axes keep their last posted value; buttons work like keys.
float GetGamepadAxis(GamepadAxis axis);
bool GetGamepadButton(GamepadButton button);
bool GetGamepadButtonDown(GamepadButton button);
void PostGamepadAxis(GamepadAxis axis, float value);
void PostGamepadButton(GamepadButton button, bool pressed);
}  // namespace Input

}  // namespace engine
