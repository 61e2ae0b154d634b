/*
 * Turns the words of an `input` command into posted engine input events. Run picks the form by
 * word count and first word and passes the rest to Touch or Key; bad arguments come back as a
 * Failure before any event is posted. Held fingers stay in held_ between calls, so a touch-up has
 * to go to the same driver as its touch-down.
 */
#include "app/ScenarioInput.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/ScenarioArgs.h"
#include "platform/engine/Input.h"

namespace app {

using engine::Failure;
using engine::Result;

namespace {

constexpr const char* kUsage =
    "usage: input anykey | input touch|touch-down|touch-up X Y | input key|key-down|key-up NAME";

// A screen coordinate in pixels, finite as the engine stores it.
Result<float> CoordinateArg(const Token& token, const char* what) {
  auto number = NumberArg(token, what);
  if (!number) return Failure{number.error()};
  // Checked before the cast, because converting a number beyond float's range is undefined: 1e39
  // is refused here, 1e38 passes.
  if (std::abs(number.value()) > std::numeric_limits<float>::max())
    return Failure{std::string(what) + " is out of range: '" + token.text + "'"};
  return static_cast<float>(number.value());
}

}  // namespace

Result<void> InputDriver::Run(const std::vector<Token>& args) {
  if (args.size() == 1 && args[0].text == "anykey") {
    engine::Input::PostKeyPress(engine::KeyCode::Space);
    return {};
  }
  if (args.size() == 3 && (args[0].text == "touch" || args[0].text == "touch-down" || args[0].text == "touch-up"))
    return Touch(args[0].text, args[1], args[2]);
  if (args.size() == 2 && (args[0].text == "key" || args[0].text == "key-down" || args[0].text == "key-up"))
    return Key(args[0].text, args[1]);
  return Failure{kUsage};
}

Result<void> InputDriver::Touch(const std::string& verb, const Token& x, const Token& y) {
  auto px = CoordinateArg(x, "touch x");
  if (!px) return Failure{px.error()};
  auto py = CoordinateArg(y, "touch y");
  if (!py) return Failure{py.error()};
  const engine::Vector2 point{px.value(), py.value()};
  if (verb == "touch") {
    engine::Input::PostTap(point);
    return {};
  }
  // A finger is known by the point it went down at. After `touch-down 10 20`, `touch-up 10 20`
  // lifts it, while `touch-up 30 20` finds no finger.
  auto finger = std::find_if(held_.begin(), held_.end(), [&](const auto& held) { return held.first == point; });
  if (verb == "touch-down") {
    if (finger != held_.end()) return Failure{"a finger is already held at " + x.text + " " + y.text};
    held_.emplace_back(point, engine::Input::PostTouchDown(point));
    return {};
  }
  if (finger == held_.end()) return Failure{"no finger is held at " + x.text + " " + y.text};
  // PostTouchUp needs the number PostTouchDown returned, so it is read before the entry is erased.
  engine::Input::PostTouchUp(finger->second);
  held_.erase(finger);
  return {};
}

Result<void> InputDriver::Key(const std::string& verb, const Token& name) {
  const auto key = engine::KeyCodeFromName(name.text);
  // A quoted name is refused even when it spells a known key.
  if (!key || name.quoted) return Failure{"unknown key '" + name.text + "' (e.g. UpArrow, W, Space, Escape, Alpha1)"};
  if (verb == "key") engine::Input::PostKeyPress(*key);
  if (verb == "key-down") engine::Input::PostKeyDown(*key);
  if (verb == "key-up") engine::Input::PostKeyUp(*key);
  return {};
}

}  // namespace app
