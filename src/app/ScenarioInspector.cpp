/*
 * Evaluates expressions, calls operations and writes fields for the scenario language.
 * EvaluateExpression offers the first word to the specialised evaluators, then to a table of
 * built-ins, then to a few bare words, and treats what is left as a target path. A path is parsed,
 * its head is resolved to a class or a live instance, and its segments are followed one by one
 * through the reflection calls. Calls and writes stop one segment early and handle the last one
 * themselves. A failure at one stage is returned to the caller and ends the evaluation.
 */
#include "app/ScenarioInspector.h"

#include <cmath>
#include <functional>
#include <map>

#include "app/ScenarioAds.h"
#include "app/ScenarioAnalytics.h"
#include "app/ScenarioNative.h"
#include "app/ScenarioPath.h"
#include "app/ScenarioStore.h"
#include "app/ScenarioWeb.h"
#include "audio/SoundManager.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"

namespace app {

using engine::Failure;
using engine::Result;
using engine::Value;

namespace {

// Applies the indices from left to right, each to the result of the one before: `grid[1][2]` takes
// element 1, then element 2 of that. Without indices the value comes back unchanged.
Result<Value> Element(Value value, const PathSegment& segment) {
  for (int64_t index : segment.indices) {
    auto element = engine::GetElement(value, index);
    if (!element) return Failure{element.error()};
    value = std::move(element).value();
  }
  return value;
}

// Arguments are passed on as strings, quoted or not, so `call Type.Op 5` hands over the text "5".
std::vector<Value> TextArguments(const std::vector<Token>& args) {
  std::vector<Value> values;
  for (const auto& token : args) values.emplace_back(token.text);
  return values;
}

// For a call, one static overload is enough, even beside instance overloads of the same name. An
// unknown name counts as not static, which sends ResolveHead on to look for a live instance.
bool IsStaticMember(const engine::ClassInfo& type, const PathSegment& segment) {
  if (segment.call) {
    for (const auto* op : type.FindOverloads(segment.name))
      if (op->isStatic) return true;
    return false;
  }
  const auto* member = type.FindMember(segment.name);
  return member && member->isStatic;
}

// Walks the path; the last segment is read, called (with args) or, for
// `set`, left to the caller (stopBeforeLast).
struct Walk {
  Value holder;           // what the next segment applies to
  std::string className;  // set while the holder is a class (static members)
  size_t next = 0;        // index of the next segment
};

// Decides where the walk starts. A static first segment wins over a live instance unless the path
// carries `#N`: with a static `count`, `Type.count` stays on the class, while `Type#1.count`
// starts from the first live component. `next` is 0 either way, since the type name is not a
// segment.
Result<Walk> ResolveHead(const TargetPath& path) {
  const auto* type = engine::Registry::Instance().FindClass(path.typeName);
  if (!type) return Failure{"unknown type '" + path.typeName + "'"};
  if (!path.instance && !path.segments.empty() && IsStaticMember(*type, path.segments.front()))
    return Walk{Value{}, path.typeName, 0};
  if (!type->isComponent()) {
    const std::string what = path.segments.empty() ? "" : path.segments.front().name;
    return Failure{"'" + path.typeName + "' has no static member '" + what + "'"};
  }
  const auto instances = engine::LiveInstances(path.typeName);
  // Instances count from 1 and default to the first, so `#2` reads instances[1]. The path parser
  // refuses numbers below 1, which keeps `wanted - 1` from wrapping round.
  const size_t wanted = static_cast<size_t>(path.instance.value_or(1));
  if (instances.size() < wanted) {
    if (path.instance) return Failure{"there is no live " + path.typeName + " #" + std::to_string(wanted)};
    return Failure{"there is no live " + path.typeName};
  }
  return Walk{Value(instances[wanted - 1]), "", 0};
}

// Reads or calls one segment on the class or the held value, then applies its indices. The class
// name is cleared once the lookup succeeds, because what follows applies to a value; only the
// first segment can therefore be static. Storing the result in the holder is left to the caller.
Result<Value> Step(Walk& walk, const PathSegment& segment, const std::vector<Value>& args) {
  Result<Value> value = Value{};
  if (segment.call)
    value = walk.className.empty() ? engine::InvokeOperation(walk.holder, segment.name, args)
                                   : engine::InvokeStatic(walk.className, segment.name, args);
  else
    value = walk.className.empty() ? engine::GetMember(walk.holder, segment.name)
                                   : engine::GetStatic(walk.className, segment.name);
  if (!value) return value;
  walk.className.clear();
  return Element(std::move(value).value(), segment);
}

// Resolves all segments but the last `leave` ones.
Result<Walk> WalkPath(const TargetPath& path, size_t leave) {
  auto walk = ResolveHead(path);
  if (!walk) return walk;
  Walk w = std::move(walk).value();
  // Adding `leave` on the left avoids an unsigned subtraction that would wrap for short paths. For
  // `Type.a.b` with leave 1, only `a` is resolved and `next` ends at 1, the index of `b`.
  for (; w.next + leave < path.segments.size(); ++w.next) {
    // An empty holder is normal while the walk still stands on a class. After that it means the
    // previous segment gave none, and the message names the segment that could not be read from
    // it.
    if (w.holder.IsNone() && w.className.empty())
      return Failure{"'" + path.segments[w.next].name + "' is read from none"};
    // Calls in the middle of a path get no arguments; those of a `call` command go to its last
    // segment only.
    auto value = Step(w, path.segments[w.next], {});
    if (!value) return Failure{value.error()};
    w.holder = std::move(value).value();
  }
  return w;
}

Result<Value> EvaluatePath(const std::string& text) {
  auto path = ParseTargetPath(text);
  if (!path) return Failure{path.error()};
  if (path.value().segments.empty()) return Failure{"'" + text + "' needs a field or operation after the type"};
  // Nothing is left over here, so the holder ends up as the value of the last segment.
  auto walk = WalkPath(path.value(), 0);
  if (!walk) return Failure{walk.error()};
  return walk.value().holder;
}

using Builtin = std::function<Result<Value>(GameApp&, const std::vector<Token>&)>;

// audio CHANNEL: the channel's sound manager table (none before the manager
// made its tables, which reads as empty).
Result<const TovikTools::SoundManager::SoundManager::AudioTable*> AudioChannel(const std::vector<Token>& args,
                                                                               const char* usage) {
  using TovikTools::SoundManager::SoundManager;
  if (args.size() != 1) return Failure{std::string("usage: ") + usage};
  const std::string& channel = args[0].text;
  // The pointer is borrowed from the manager and may be null, which is a valid result and not a
  // failure.
  if (channel == "music") return static_cast<const SoundManager::AudioTable*>(SoundManager::musicAudio.get());
  if (channel == "sounds") return static_cast<const SoundManager::AudioTable*>(SoundManager::soundsAudio.get());
  if (channel == "ui") return static_cast<const SoundManager::AudioTable*>(SoundManager::UISoundsAudio.get());
  return Failure{"unknown audio channel '" + channel + "' (use music, sounds or ui)"};
}

// Entries whose output is playing now.
Result<Value> AudioPlaying(const std::vector<Token>& args) {
  auto table = AudioChannel(args, "audio music|sounds|ui");
  if (!table) return Failure{table.error()};
  int playing = 0;
  // A null table and entries without an output add nothing, so a silent channel gives 0.
  if (table.value())
    for (const auto& [id, audio] : *table.value())
      if (audio->audioSource && audio->audioSource->isPlaying()) ++playing;
  return Value(playing);
}

// The output level of the channel's newest entry (0 without an output or an entry).
Result<Value> AudioVolume(const std::vector<Token>& args) {
  auto table = AudioChannel(args, "audio-volume music|sounds|ui");
  if (!table) return Failure{table.error()};
  // This must come before rbegin(), which cannot be dereferenced on an empty table. The entry last
  // in the table's order is the one taken as newest.
  if (!table.value() || table.value()->empty()) return Value::FromFloat(0);
  const auto& newest = *table.value()->rbegin()->second;
  return Value::FromFloat(newest.audioSource ? newest.audioSource->outputVolume() : 0.0f);
}

// screen-x PATH / screen-y PATH: where the middle of the object at PATH is on
// the screen, in the pixels `input touch` takes.
Result<Value> ScreenCentre(GameApp& app, const std::vector<Token>& args, bool x) {
  if (args.size() != 1) return Failure{x ? "usage: screen-x PATH" : "usage: screen-y PATH"};
  const engine::GameObject* object = engine::FindByPath(args[0].text);
  if (!object) return Failure{"no object at '" + args[0].text + "'"};
  // The screen size is read on each call, so the point follows the current size and is not fixed
  // at the start of the scenario.
  const auto& state = app.engine().app();
  const engine::Vector2 screen{static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)};
  const engine::Vector2 point = engine::CanvasToScreen(engine::CanvasRectOf(object).center(), screen);
  return Value::FromFloat(x ? point.x : point.y);
}

// gui-value "TEXT": the scrollbar's number or the toggle's state after that label.
Result<Value> GuiValue(GameApp& app, const std::vector<Token>& args) {
  if (args.size() != 1) return Failure{"usage: gui-value \"TEXT\""};
  const auto& gui = app.engine().gui();
  // The index refers to the latest pass, so it is looked up and used within the same call and not
  // kept.
  const auto index = gui.ValueControlAfter(args[0].text);
  if (!index) return Failure{"no scrollbar or toggle after a label containing \"" + args[0].text + "\" in the latest pass"};
  const engine::GuiControl& control = gui.latestPass()[*index];
  // A toggle gives a Bool, which CompareToLiteral accepts against `true` and `false` and also
  // against 1 and 0.
  if (control.kind == engine::GuiControlKind::Toggle) return Value(control.value != 0);
  return Value::FromFloat(control.value);
}

// Shared argument check of the one-argument built-ins: `fn` runs only when exactly one token was
// given, otherwise the usage text is the failure.
Result<Value> NeedOne(const std::vector<Token>& args, const char* usage,
                      const std::function<Value(const std::string&)>& fn) {
  if (args.size() != 1) return Failure{std::string("usage: ") + usage};
  return fn(args[0].text);
}

// The table is built on the first call and kept for the whole process, while each scenario file
// gets its own app. The entries therefore take the app as a parameter; the inner lambdas that
// capture it by reference run before the entry returns.
const std::map<std::string, Builtin, std::less<>>& Builtins() {
  static const std::map<std::string, Builtin, std::less<>> builtins = {
      {"pref",
       [](GameApp&, const std::vector<Token>& a) {
         // A missing key reads as 0, the default given here, so `pref-exists` is needed to tell it
         // from a stored 0.
         return NeedOne(a, "pref KEY", [](const std::string& k) { return Value(engine::PlayerPrefs::GetInt(k, 0)); });
       }},
      {"pref-string",
       [](GameApp&, const std::vector<Token>& a) {
         return NeedOne(a, "pref-string KEY",
                        [](const std::string& k) { return Value(engine::PlayerPrefs::GetString(k)); });
       }},
      {"pref-exists",
       [](GameApp&, const std::vector<Token>& a) {
         return NeedOne(a, "pref-exists KEY",
                        [](const std::string& k) { return Value(engine::PlayerPrefs::HasKey(k)); });
       }},
      {"log",
       [](GameApp& app, const std::vector<Token>& a) {
         return NeedOne(a, "log \"TEXT\"",
                        [&](const std::string& t) { return Value(app.capture().CountContaining(t)); });
       }},
      {"line",
       [](GameApp& app, const std::vector<Token>& a) {
         return NeedOne(a, "line \"TEXT\"", [&](const std::string& t) { return Value(app.capture().CountExactly(t)); });
       }},
      {"audio", [](GameApp&, const std::vector<Token>& a) { return AudioPlaying(a); }},
      {"screen-x", [](GameApp& app, const std::vector<Token>& a) { return ScreenCentre(app, a, true); }},
      {"screen-y", [](GameApp& app, const std::vector<Token>& a) { return ScreenCentre(app, a, false); }},
      {"audio-volume", [](GameApp&, const std::vector<Token>& a) { return AudioVolume(a); }},
      {"gui",
       [](GameApp& app, const std::vector<Token>& a) {
         return NeedOne(a, "gui \"TEXT\"",
                        [&](const std::string& t) { return Value(app.engine().gui().CountShowing(t)); });
       }},
      {"gui-value", [](GameApp& app, const std::vector<Token>& a) { return GuiValue(app, a); }},
  };
  return builtins;
}

// The words are matched whole, so `time` is the clock while `time.x` goes on to EvaluatePath as a
// path.
Result<Value> Bare(GameApp& app, const std::string& word) {
  auto& engine = app.engine();
  if (word == "scene") return Value(engine.scenes().GetActiveScene().name);
  if (word == "timescale") return Value(engine.time().timeScale);
  if (word == "time") return Value(engine.time().time);
  if (word == "realtime") return Value(engine.time().unscaledTime);
  if (word == "opened-url") return Value(engine.app().lastOpenedUrl);
  return EvaluatePath(word);
}

// The literal as a Value; a bare word other than none/true/false/number is
// kept as text (an enum member name).
Value LiteralValue(const Token& literal) {
  // Quotes switch parsing off: `5` and `true` become a number and a Bool, `"5"` and `"true"` stay
  // text.
  if (literal.quoted) return Value(literal.text);
  return Value::Parse(literal.text);
}

// The fixed part of the tolerance covers values near zero, the relative part large ones. Against
// 1000 it is 0.001001, so 1000.0005 is equal and 1000.01 is not. It also lets a float 0.1, which
// widens to about 0.1000000015, equal the literal 0.1.
bool NumbersEqual(double a, double b) { return std::abs(a - b) <= 1e-6 + 1e-6 * std::abs(b); }

template <typename T>
Result<bool> Order(const T& a, const T& b, const std::string& op, bool equal) {
  if (op == "==") return equal;
  if (op == "!=") return !equal;
  if (op == "<") return !equal && a < b;
  if (op == "<=") return equal || a < b;
  if (op == ">") return !equal && b < a;
  if (op == ">=") return equal || b < a;
  return Failure{"unknown operator '" + op + "' (use == != < <= > >=)"};
}

// For values without an order: an ordering operator is a failure here, not a false result.
Result<bool> Equality(bool equal, const std::string& op) {
  if (op == "==") return equal;
  if (op == "!=") return !equal;
  return Failure{"'" + op + "' compares numbers and strings only"};
}

}  // namespace

// The order of the lookups is their precedence. An empty optional means the word is not known
// there and the search goes on; a recognised word with bad arguments returns its failure and ends
// the search.
Result<Value> EvaluateExpression(GameApp& app, const std::vector<Token>& expression) {
  if (expression.empty()) return Failure{"expect needs an expression"};
  const std::string& head = expression.front().text;
  const std::vector<Token> rest(expression.begin() + 1, expression.end());
  if (auto analytics = EvaluateAnalyticsExpression(head, rest)) return *analytics;
  if (auto ads = EvaluateAdsExpression(head, rest)) return *ads;
  if (auto native = EvaluateNativeExpression(head, rest)) return *native;
  if (auto store = EvaluateStoreExpression(head, rest)) return *store;
  if (auto web = EvaluateWebExpression(head, rest)) return *web;
  if (auto builtin = Builtins().find(head); builtin != Builtins().end()) return builtin->second(app, rest);
  // A target path is a single token, so further words are accepted only after a head one of the
  // lookups above knows.
  if (expression.size() != 1) return Failure{"unknown expression '" + head + "'"};
  return Bare(app, head);
}

Result<void> CallTargetOperation(const std::string& text, const std::vector<Token>& args) {
  auto path = ParseTargetPath(text);
  if (!path) return Failure{path.error()};
  if (path.value().segments.empty()) return Failure{"'" + text + "' names no operation"};
  // `call` always calls its last segment, parentheses or not; marked before
  // the walk so that a static operation resolves against the class.
  path.value().segments.back().call = true;
  auto walk = WalkPath(path.value(), 1);
  if (!walk) return Failure{walk.error()};
  // For a static `Op`, `call Type.Op 5` resolves nothing beforehand: the class name is still set
  // and Step goes to InvokeStatic. The operation's own result is dropped; only failure is
  // reported.
  auto result = Step(walk.value(), path.value().segments.back(), TextArguments(args));
  if (!result) return Failure{result.error()};
  return {};
}

Result<void> SetTargetField(const std::string& text, const Token& value) {
  auto path = ParseTargetPath(text);
  if (!path) return Failure{path.error()};
  if (path.value().segments.empty()) return Failure{"'" + text + "' names no field"};
  const PathSegment& last = path.value().segments.back();
  // Only the last segment has to be a plain field. `Type.list[0].x` can be set, `Type.list[0]` and
  // `Type.Op()` cannot.
  if (last.call || !last.indices.empty()) return Failure{"set writes a field, not '" + text + "'"};
  auto walk = WalkPath(path.value(), 1);
  if (!walk) return Failure{walk.error()};
  const Value written = value.quoted ? Value(value.text) : LiteralValue(value);
  // The class name is still set only when the path has a single, static segment, because resolving
  // an earlier one clears it.
  if (!walk.value().className.empty()) return engine::SetStatic(walk.value().className, last.name, written);
  return engine::SetMember(walk.value().holder, last.name, written);
}

// The literal decides the kind of comparison: none, Bool, number, then text. A value of another
// kind counts as unequal, so `!=` holds and `==` does not, while `<` and the other ordering
// operators fail.
Result<bool> CompareToLiteral(const Value& actual, const std::string& op, const Token& literal) {
  const Value expected = LiteralValue(literal);
  // The quotes matter: `none` tests for a missing value, `"none"` is compared as text.
  if (!literal.quoted && literal.text == "none") return Equality(actual.IsNone(), op);
  if (expected.kind() == Value::Kind::Bool) {
    if (actual.kind() != Value::Kind::Bool) return Equality(false, op);
    return Equality(actual.AsBool() == expected.AsBool(), op);
  }
  if (auto number = expected.Number()) {
    auto have = actual.Number();
    // A Bool may be compared with a number, true as 1 and false as 0. The reverse does not hold: a
    // number against `true` is unequal by the branch above.
    if (!have && actual.kind() == Value::Kind::Bool) have = actual.AsBool() ? 1.0 : 0.0;
    if (!have) return Equality(false, op);
    return Order(*have, *number, op, NumbersEqual(*have, *number));
  }
  // A quoted string, or an enum member name compared with the value's text.
  if (actual.kind() != Value::Kind::String && actual.kind() != Value::Kind::Enum) return Equality(false, op);
  const std::string have = actual.ToText();
  // Compares with the token's own text, so a bare enum member name and a quoted string work alike.
  // The order is by character code: `Zed` comes before `apple`.
  return Order(have, literal.text, op, have == literal.text);
}

std::string DescribeToken(const Token& token) {
  if (!token.quoted) return token.text;
  std::string quoted = "\"";
  for (char c : token.text) {
    // Escapes exactly the two characters the lexer unescapes, so reading the result again gives
    // the same token: a"b is written as "a\"b".
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace app
