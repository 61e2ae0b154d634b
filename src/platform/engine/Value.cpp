/*
 * Holds one value of several kinds and converts it to and from text. Parse picks a kind from a
 * token, the As accessors read one back and give a neutral value when the kind does not match, and
 * Describe and ToText print it. Code that branches on the kind goes through kind(), which also
 * turns a reference to a vanished object or component into None.
 */
#include "platform/engine/Value.h"

#include <charconv>
#include <cmath>

#include "platform/engine/EnumInfo.h"
#include "platform/engine/FloatChars.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace engine {

namespace {
// AsString and AsArray return references, so their fallbacks must outlive the call.
const std::string kEmptyString;
const std::vector<Value> kEmptyArray;
constexpr size_t kDescribedItems = 8;

// from_chars takes no leading plus, so "+5" is read as "5". "+-5" and a lone "+" are left whole
// and then fail to parse.
std::string_view WithoutPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// Only quotes and backslashes are escaped; a line break passes through unchanged.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Floats print in their own shortest form, not that of the widened double.
std::string FormatFloat(float number) {
  char buffer[32];
  auto [ptr, ec] = FloatToChars(buffer, buffer + sizeof buffer, number);
  return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(number);
}

std::string DescribeEnum(EnumValue e) {
  if (!e.type) return std::to_string(e.value);
  // A value the type has no name for prints as the type with the number, such as Type(7); without
  // a type only the number is left.
  if (auto member = e.type->NameOf(e.value); !member.empty()) return e.type->name() + "." + std::string(member);
  return e.type->name() + "(" + std::to_string(e.value) + ")";
}

std::string DescribeComponent(Component* component) {
  const ClassInfo* info = Registry::Instance().ClassOf(component);
  std::string text = info ? info->name() : "component";
  if (auto* object = component->gameObject()) text += " on " + Quoted(object->name());
  return text;
}

std::string DescribeArray(const std::vector<Value>& items) {
  std::string text = "[";
  // Ten items print as the first eight followed by ", ... (10 items)". Nested arrays come back
  // here through Describe, each with its own limit.
  for (size_t i = 0; i < items.size() && i < kDescribedItems; ++i) text += (i ? ", " : "") + items[i].Describe();
  if (items.size() > kDescribedItems) text += ", ... (" + std::to_string(items.size()) + " items)";
  return text + "]";
}
}  // namespace

std::optional<int64_t> ParseInteger(std::string_view text) {
  text = WithoutPlus(text);
  int64_t number = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, number);
  // The whole text must be used, so "12px" is no integer. A number too large for int64_t fails as
  // well, and Parse then tries it as a floating-point number.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return number;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = WithoutPlus(text);
  double number = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = FloatFromChars(text.data(), end, number);
  // Infinities and nan are refused, so Parse keeps a token such as "nan" as a string.
  if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string FormatNumber(double number) {
  char buffer[32];
  auto [ptr, ec] = FloatToChars(buffer, buffer + sizeof buffer, number);
  return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(number);
}

Value::Value(GameObject* object) {
  // A null pointer leaves data_ as a default Value has it.
  if (object) data_ = Ref<GameObject>(object);
}

// Goes through the float's shortest text: 0.1f widened directly is 0.10000000149011612, but by way
// of "0.1" it becomes the double 0.1. Should the text not parse, the plain widening stands.
Value Value::FromFloat(float f) {
  const std::string text = FormatFloat(f);
  double widened = f;
  FloatFromChars(text.data(), text.data() + text.size(), widened);
  return Value(widened);
}

Value Value::Parse(std::string_view token) {
  if (token == "none") return Value();
  if (token == "true") return Value(true);
  if (token == "false") return Value(false);
  // Integers come before numbers, since ParseNumber would take "3" too: "3" becomes Int and "3.5"
  // Float. The words above match exactly, so "True" ends up a string.
  if (auto integer = ParseInteger(token)) return Value(*integer);
  if (auto number = ParseNumber(token)) return Value(*number);
  return Value(std::string(token));
}

// The references are checked first because the variant still holds its Ref alternative after the
// target is gone.
Value::Kind Value::kind() const {
  if (auto* object = std::get_if<Ref<GameObject>>(&data_); object && !*object) return Kind::None;
  if (auto* component = std::get_if<Ref<Component>>(&data_); component && !*component) return Kind::None;
  // Kind's enumerators must stay in the order of the variant's alternatives; adding or moving one
  // means changing both.
  return static_cast<Kind>(data_.index());
}

bool Value::AsBool() const {
  auto* b = std::get_if<bool>(&data_);
  return b && *b;
}

// An enum gives its number, but a Float is not truncated: 2.5 reads as 0.
int64_t Value::AsInt() const {
  if (auto* i = std::get_if<int64_t>(&data_)) return *i;
  if (auto* e = std::get_if<EnumValue>(&data_)) return e->value;
  return 0;
}

// Widens an Int but gives 0 for an enum; Number() covers enums by way of AsInt.
double Value::AsDouble() const {
  if (auto* d = std::get_if<double>(&data_)) return *d;
  if (auto* i = std::get_if<int64_t>(&data_)) return static_cast<double>(*i);
  return 0;
}

const std::string& Value::AsString() const {
  auto* s = std::get_if<std::string>(&data_);
  return s ? *s : kEmptyString;
}

EnumValue Value::AsEnum() const {
  auto* e = std::get_if<EnumValue>(&data_);
  return e ? *e : EnumValue{};
}

Vector2 Value::AsVector2() const {
  auto* v = std::get_if<Vector2>(&data_);
  return v ? *v : Vector2(0);
}

Vector3 Value::AsVector3() const {
  auto* v = std::get_if<Vector3>(&data_);
  return v ? *v : Vector3(0);
}

Color Value::AsColor() const {
  auto* c = std::get_if<Color>(&data_);
  return c ? *c : Color{};
}

GameObject* Value::AsObject() const {
  auto* object = std::get_if<Ref<GameObject>>(&data_);
  return object ? object->get() : nullptr;
}

Component* Value::AsComponent() const {
  auto* component = std::get_if<Ref<Component>>(&data_);
  return component ? component->get() : nullptr;
}

const std::vector<Value>& Value::AsArray() const {
  auto* items = std::get_if<Array>(&data_);
  // The first dereference reaches the Array handle, the second the vector it refers to.
  return items ? **items : kEmptyArray;
}

// Unlike AsDouble, this tells a real 0 from a value that is no number; a Bool counts as none.
std::optional<double> Value::Number() const {
  switch (kind()) {
    case Kind::Int:
    case Kind::Enum: return static_cast<double>(AsInt());
    case Kind::Float: return AsDouble();
    default: return std::nullopt;
  }
}

// Plain text for a value: a string without quotes and an enum member without its type name, where
// Describe adds both. An enum with no known name gives its number.
std::string Value::ToText() const {
  switch (kind()) {
    case Kind::String: return AsString();
    case Kind::Enum: {
      EnumValue e = AsEnum();
      auto member = e.type ? e.type->NameOf(e.value) : std::string_view();
      return member.empty() ? std::to_string(e.value) : std::string(member);
    }
    default: return Describe();
  }
}

std::string Value::Describe() const {
  switch (kind()) {
    case Kind::None: return "none";
    case Kind::Bool: return AsBool() ? "true" : "false";
    case Kind::Int: return std::to_string(AsInt());
    case Kind::Float: return FormatNumber(AsDouble());
    case Kind::String: return Quoted(AsString());
    case Kind::Enum: return DescribeEnum(AsEnum());
    case Kind::Vector2: {
      Vector2 v = AsVector2();
      // Components are floats, so they use FormatFloat; FormatNumber would show the digits that
      // widening adds.
      return std::string("(").append(FormatFloat(v.x)).append(", ").append(FormatFloat(v.y)).append(")");
    }
    case Kind::Vector3: {
      Vector3 v = AsVector3();
      return std::string("(")
          .append(FormatFloat(v.x))
          .append(", ")
          .append(FormatFloat(v.y))
          .append(", ")
          .append(FormatFloat(v.z))
          .append(")");
    }
    case Kind::Color: {
      Color c = AsColor();
      return "RGBA(" + FormatFloat(c.r) + ", " + FormatFloat(c.g) + ", " + FormatFloat(c.b) + ", " + FormatFloat(c.a) +
             ")";
    }
    // kind() has already reported a dead reference as None, so the pointer is not null here or in
    // the component case.
    case Kind::Object: return "object " + Quoted(AsObject()->name());
    case Kind::Component: return DescribeComponent(AsComponent());
    case Kind::Array: return DescribeArray(AsArray());
  }
  // Reached only by a value outside the enumerators; with no default in the switch, compilers can
  // warn when a new Kind is not handled.
  return "?";
}

std::string_view Value::KindName(Kind kind) {
  switch (kind) {
    case Kind::None: return "none";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Float: return "number";
    case Kind::String: return "string";
    case Kind::Enum: return "enum";
    case Kind::Vector2: return "Vector2";
    case Kind::Vector3: return "Vector3";
    case Kind::Color: return "Color";
    case Kind::Object: return "object";
    case Kind::Component: return "component";
    case Kind::Array: return "array";
  }
  return "?";
}

}  // namespace engine
