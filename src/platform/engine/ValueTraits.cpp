/*
 * Turns a dynamically typed Value into a concrete C++ type, or into a Failure whose text names the
 * expected type and what came instead. The templates in the header call these converters, which
 * switch on the value's kind, take a matching kind directly and parse text where a string came. A
 * kind that fits no case ends in an error message, so a caller has to test the Result before
 * reading it. Enum conversions and class names also consult the Registry, so their outcome depends
 * on what is registered by then.
 */
#include "platform/engine/ValueTraits.h"

#include <array>
#include <cctype>
#include <optional>

#include "platform/engine/Registry.h"

namespace engine::detail {

namespace {
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// "1,2,3" or "(1, 2, 3)": the numbers, when there are minCount..maxCount.
std::optional<std::vector<float>> ParseComponents(std::string_view text, size_t minCount, size_t maxCount) {
  text = Trimmed(text);
  // Parentheses come off only as a pair: "(1, 2" keeps its bracket, which then fails as a number.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
  std::vector<float> parts;
  while (true) {
    // With no comma left, substr takes the whole rest, so the last number is parsed before the
    // loop ends. An empty part, as in "1,,2" or "1,2,", fails the whole text.
    size_t comma = text.find(',');
    auto number = ParseNumber(Trimmed(text.substr(0, comma)));
    if (!number) return std::nullopt;
    parts.push_back(static_cast<float>(*number));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (parts.size() < minCount || parts.size() > maxCount) return std::nullopt;
  return parts;
}

bool IsNoneText(const Value& value) { return value.kind() == Value::Kind::String && value.AsString() == "none"; }

// Guards the casts to int64_t, which are undefined outside its range; the limit sits just under
// 2^63, about 9.22e18. NaN fails the first test and infinity the second.
bool IsWhole(double number) {
  return std::floor(number) == number && std::abs(number) < 9.2e18;  // within int64
}
}  // namespace

const EnumInfo* EnumTypeOf(std::type_index type) { return Registry::Instance().FindEnum(type); }

std::string ClassNameOf(std::type_index type) {
  const ClassInfo* info = Registry::Instance().FindClass(type);
  return info ? info->name() : "component";
}

Failure Mismatch(std::string_view typeName, const Value& got) {
  const bool vowel = !typeName.empty() && std::string_view("aeiouAEIOU").find(typeName[0]) != std::string_view::npos;
  return Failure{"expects " + std::string(vowel ? "an " : "a ") + std::string(typeName) + ", got " + got.Describe()};
}

Result<bool> BoolFrom(const Value& value) {
  if (value.kind() == Value::Kind::Bool) return value.AsBool();
  if (value.kind() == Value::Kind::String) {
    if (value.AsString() == "true") return true;
    if (value.AsString() == "false") return false;
  }
  return Mismatch("bool", value);
}

Result<int64_t> IntegerFrom(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Int:
    case Value::Kind::Enum: return value.AsInt();
    case Value::Kind::Float:
      if (IsWhole(value.AsDouble())) return static_cast<int64_t>(value.AsDouble());
      break;
    case Value::Kind::String: {
      // The integer parse comes first because a detour through double would lose digits beyond
      // 2^53. The second parse admits whole decimals: "4.0" gives 4, "1e3" gives 1000, "2.5" is
      // refused.
      if (auto integer = ParseInteger(value.AsString())) return *integer;
      if (auto number = ParseNumber(value.AsString()); number && IsWhole(*number)) return static_cast<int64_t>(*number);
      break;
    }
    default: break;
  }
  return Mismatch("int", value);
}

Result<double> NumberFrom(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Int:
    case Value::Kind::Float: return value.AsDouble();
    case Value::Kind::String:
      if (auto number = ParseNumber(value.AsString())) return *number;
      break;
    default: break;
  }
  return Mismatch("number", value);
}

Result<std::string> TextFrom(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::String:
    case Value::Kind::Bool:
    case Value::Kind::Int:
    case Value::Kind::Float:
    case Value::Kind::Enum: return value.ToText();
    // None, references, vectors, colours and arrays are refused, so an unset reference does not
    // slip through as text.
    default: return Mismatch("string", value);
  }
}

Result<int64_t> EnumFrom(const Value& value, std::type_index type) {
  const EnumInfo* info = EnumTypeOf(type);
  switch (value.kind()) {
    case Value::Kind::Enum:
      // Types are compared by EnumInfo address, so a member of another registered enum is refused
      // even when its number fits. For an unregistered enum both sides are null and match.
      if (value.AsEnum().type == info) return value.AsInt();
      break;
    case Value::Kind::Int:
      // An unregistered enum has no member list to check against, so any integer passes.
      if (!info || info->HasValue(value.AsInt())) return value.AsInt();
      break;
    case Value::Kind::String:
      if (info) {
        if (auto member = info->Parse(value.AsString())) return member.value();
      } else if (auto integer = ParseInteger(value.AsString())) {
        return *integer;
      }
      break;
    default: break;
  }
  if (!info) return Mismatch("enum", value);
  return Failure{"expects a " + info->name() + " (" + info->MemberList() + "), got " + value.Describe()};
}

Result<Vector2> Vector2From(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Vector2: return value.AsVector2();
    case Value::Kind::Vector3: return Vector2(value.AsVector3());
    case Value::Kind::String:
      if (auto parts = ParseComponents(value.AsString(), 2, 2)) return Vector2((*parts)[0], (*parts)[1]);
      break;
    default: break;
  }
  return Mismatch("Vector2", value);
}

Result<Vector3> Vector3From(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Vector3: return value.AsVector3();
    case Value::Kind::Vector2: return Vector3(value.AsVector2(), 0.0f);
    case Value::Kind::String:
      // Two parts leave z at 0: "1,2" gives (1, 2, 0).
      if (auto parts = ParseComponents(value.AsString(), 2, 3); parts)
        return Vector3((*parts)[0], (*parts)[1], parts->size() > 2 ? (*parts)[2] : 0.0f);
      break;
    default: break;
  }
  return Mismatch("Vector3", value);
}

Result<Color> ColorFrom(const Value& value) {
  if (value.kind() == Value::Kind::Color) return value.AsColor();
  // Three parts get alpha 1: "1,0,0" is opaque red.
  if (value.kind() == Value::Kind::String)
    if (auto parts = ParseComponents(value.AsString(), 3, 4))
      return Color{(*parts)[0], (*parts)[1], (*parts)[2], parts->size() > 3 ? (*parts)[3] : 1.0f};
  return Mismatch("Color", value);
}

Result<GameObject*> ObjectFrom(const Value& value) {
  // None is a success holding null, which lets a reference be cleared; a null pointer in the
  // Result is not an error.
  if (value.IsNone() || IsNoneText(value)) return static_cast<GameObject*>(nullptr);
  if (value.kind() == Value::Kind::Object) return value.AsObject();
  return Mismatch("GameObject", value);
}

Result<Component*> ComponentFrom(const Value& value, std::string_view typeName) {
  if (value.IsNone() || IsNoneText(value)) return static_cast<Component*>(nullptr);
  // Any component passes here. The pointer traits in the header then check the class with
  // dynamic_cast; typeName serves only the message.
  if (value.kind() == Value::Kind::Component) return value.AsComponent();
  return Mismatch(typeName, value);
}

}  // namespace engine::detail
