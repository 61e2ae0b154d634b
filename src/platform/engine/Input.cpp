/*
 * Turns queued input events into per-frame state that game code can poll. The Post functions only
 * append to queues in the current engine's InputState; BeginFrame then ages the previous frame's
 * touches, replays the pending events in the order posted and queues the releases due next time.
 * The Get functions read the resulting sets and touch list, so their answers change only when
 * BeginFrame runs. It has to run once per frame, since the one-frame sets are cleared nowhere
 * else.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/engine/Engine.h"

namespace engine {

// A finger that slides keeps its touch; one that went down or lifted this
// frame keeps that phase.
void InputState::MoveTouch(int fingerId, Vector2 position) {
  // Events for an unknown finger change nothing. Began is kept so that a finger that lands and
  // slides within one frame is still seen as new.
  for (auto& touch : touches) {
    if (touch.fingerId != fingerId || touch.phase == TouchPhase::Ended) continue;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
  }
}

void InputState::BeginFrame() {
  // Only the one-frame sets are emptied; held, padHeld and padAxes carry over until an event
  // changes them.
  down.clear();
  up.clear();
  padDown.clear();
  // Touches that ended last frame are gone; the rest are now stationary.
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // This must come before the events are replayed: MoveTouch promotes only Stationary touches, and
  // TouchUp takes Began to mean that the finger landed in this very frame.
  for (auto& touch : touches) touch.phase = TouchPhase::Stationary;
  // A finger that went down and up between two frames (a quick tap on a slow
  // frame) still shows Began for a frame and lifts at the next.
  std::vector<int> liftNextFrame;
  // Nothing may be added to pending inside this loop, as growing the vector would invalidate the
  // iteration. Later releases are therefore collected aside and queued after the clear.
  for (const auto& event : pending) {
    const int key = static_cast<int>(event.key);
    switch (event.kind) {
      case Event::KeyDown:
        // insert reports whether the key was new, so a repeated KeyDown for a held key does not
        // count as a fresh press.
        if (held.insert(key).second) down.insert(key);
        break;
      case Event::KeyUp:
        // A release without a matching press is ignored. Down and up in one frame leave the key in
        // both down and up but not in held.
        if (held.erase(key)) up.insert(key);
        break;
      case Event::TouchDown:
        touches.push_back(Touch{event.fingerId, event.position, TouchPhase::Began});
        // A touch also places the mouse, so code that reads only mousePosition sees where the
        // finger landed.
        mousePosition = event.position;
        break;
      case Event::TouchUp:
        for (auto& touch : touches) {
          if (touch.fingerId != event.fingerId) continue;
          // Ending the touch here would overwrite Began before game code had seen it. The deferred
          // TouchUp meets the touch as Stationary next frame and ends it then.
          if (touch.phase == TouchPhase::Began)
            liftNextFrame.push_back(event.fingerId);
          else
            touch.phase = TouchPhase::Ended;
        }
        break;
      case Event::TouchMove: MoveTouch(event.fingerId, event.position); break;
      case Event::MouseMove: mousePosition = event.position; break;
      case Event::PadAxis: padAxes[event.fingerId] = event.value; break;
      case Event::PadButtonDown:
        // A press and release in one frame still leaves the button in padDown, because the release
        // only erases it from padHeld.
        if (padHeld.insert(event.fingerId).second) padDown.insert(event.fingerId);
        break;
      case Event::PadButtonUp: padHeld.erase(event.fingerId); break;
    }
  }
  // The clear has to precede the pushes below, or the releases queued for the next frame would be
  // thrown away with the events just handled.
  pending.clear();
  for (int finger : liftNextFrame) pending.push_back(Event{Event::TouchUp, KeyCode::None, {}, finger});
  // A tap lifts one frame after it went down.
  for (int finger : touchesEnding) pending.push_back(Event{Event::TouchUp, KeyCode::None, {}, finger});
  touchesEnding.clear();
  // The press was replayed in the loop above, so its release lands exactly one frame later.
  // Posting both at once would mean the key was never seen as held.
  for (KeyCode key : keysReleasing) pending.push_back(Event{Event::KeyUp, key, {}, 0});
  keysReleasing.clear();
}

namespace {
// In the enum's order.
constexpr std::string_view kKeyNames[] = {"None",   "Space",     "Return",     "Escape",      "Backspace",
                                          "Tab",    "UpArrow",   "DownArrow",  "LeftArrow",   "RightArrow",
                                          "A",      "B",         "C",          "D",           "E",
                                          "F",      "G",         "H",          "I",           "J",
                                          "K",      "L",         "M",          "N",           "O",
                                          "P",      "Q",         "R",          "S",           "T",
                                          "U",      "V",         "W",          "X",           "Y",
                                          "Z",      "Alpha0",    "Alpha1",     "Alpha2",      "Alpha3",
                                          "Alpha4", "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",
                                          "Alpha9", "LeftShift", "RightShift", "LeftControl", "RightControl",
                                          "F1",     "F2",        "F3",         "F4",          "Mouse0",
                                          "Mouse1", "Mouse2"};
// Catches a key added to the enum without a name, as long as Mouse2 stays the last enumerator. It
// compares counts only, so the order must be kept by hand.
static_assert(std::size(kKeyNames) == static_cast<size_t>(KeyCode::Mouse2) + 1);
}  // namespace

// The array index is the enumerator's value, so a match at index 6 is UpArrow. The comparison is
// exact, including case, and the search starts at 1 to leave out None.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (size_t i = 1; i < std::size(kKeyNames); ++i)
    if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

namespace Input {

namespace {
// Looked up on each call rather than kept, so the functions follow whichever engine is current.
InputState& State() { return Engine::Current().input(); }
bool Has(const std::unordered_set<int>& set, KeyCode key) { return set.count(static_cast<int>(key)) > 0; }
}  // namespace

bool GetKey(KeyCode key) { return Has(State().held, key); }
bool GetKeyDown(KeyCode key) { return Has(State().down, key); }
bool GetKeyUp(KeyCode key) { return Has(State().up, key); }
// A lifted touch stays in the list for its Ended frame, so it still counts here.
bool anyKey() { return !State().held.empty() || !State().touches.empty(); }
bool anyKeyDown() {
  const auto& s = State();
  if (!s.down.empty()) return true;
  return std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}
// Buttons 0 to 2 map to Mouse0 to Mouse2, which relies on those enumerators being consecutive.
bool GetMouseButton(int button) { return GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)); }
bool GetMouseButtonDown(int button) {
  return GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
Vector2 mousePosition() { return State().mousePosition; }
int touchCount() { return static_cast<int>(State().touches.size()); }
Touch GetTouch(int index) {
  const auto& touches = State().touches;
  // An index out of range gives a default Touch: finger 0 at the origin with phase Began. Callers
  // should loop up to touchCount.
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[static_cast<size_t>(index)];
}

void PostKeyDown(KeyCode key) { State().Post({InputState::Event::KeyDown, key, {}, 0}); }
void PostKeyUp(KeyCode key) { State().Post({InputState::Event::KeyUp, key, {}, 0}); }
float GetGamepadAxis(GamepadAxis axis) {
  const int index = static_cast<int>(axis);
  return index >= 0 && index < static_cast<int>(GamepadAxis::Count) ? State().padAxes[index] : 0.0f;
}
bool GetGamepadButton(GamepadButton button) { return State().padHeld.count(static_cast<int>(button)) > 0; }
bool GetGamepadButtonDown(GamepadButton button) { return State().padDown.count(static_cast<int>(button)) > 0; }

void PostGamepadAxis(GamepadAxis axis, float value) {
  const int index = static_cast<int>(axis);
  // NaN is dropped here because std::clamp would let it through, and it would then stay as the
  // axis value.
  if (index < 0 || index >= static_cast<int>(GamepadAxis::Count) || std::isnan(value)) return;
  const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  InputState::Event event{InputState::Event::PadAxis, KeyCode::None, {}, index};
  // Triggers have no negative half: -0.5 becomes 0 on a trigger but stays -0.5 on a stick, where
  // -1.5 becomes -1.
  event.value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
  State().Post(event);
}

void PostGamepadButton(GamepadButton button, bool pressed) {
  const auto kind = pressed ? InputState::Event::PadButtonDown : InputState::Event::PadButtonUp;
  State().Post({kind, KeyCode::None, {}, static_cast<int>(button)});
}

void PostKeyPress(KeyCode key) {
  PostKeyDown(key);
  State().keysReleasing.push_back(key);
}

// The finger's TouchDown goes into pending at once, while its id waits in touchesEnding until
// BeginFrame has replayed that event.
void PostTap(Vector2 position) { State().touchesEnding.push_back(PostTouchDown(position)); }

int PostTouchDown(Vector2 position) {
  auto& s = State();
  // Each posted touch takes a new id, counting up from 1048576, so overlapping taps never share a
  // finger.
  const int finger = s.nextPostedFinger++;
  s.Post({InputState::Event::TouchDown, KeyCode::None, position, finger});
  return finger;
}

void PostTouchUp(int fingerId) { State().Post({InputState::Event::TouchUp, KeyCode::None, {}, fingerId}); }

}  // namespace Input
}  // namespace engine
