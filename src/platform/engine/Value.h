// A dynamically typed value: what reflection reads from fields and returns
// from operations, and what the scenario runner and scene bindings pass in.
// References are checked handles, so a Value never dangles: once its object
// or component is destroyed it reads as none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class EnumInfo;
class GameObject;

// A member of a registered enum; type is null for an unregistered enum.
struct EnumValue {
  const EnumInfo* type = nullptr;
  int64_t value = 0;
};

class Value {
 public:
  enum class Kind : uint8_t { None, Bool, Int, Float, String, Enum, Vector2, Vector3, Color, Object, Component, Array };

  Value() = default;
  Value(bool b) : data_(b) {}
  Value(int i) : data_(int64_t{i}) {}
  Value(int64_t i) : data_(i) {}
  Value(double d) : data_(d) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(EnumValue e) : data_(e) {}
  Value(Vector2 v) : data_(v) {}
  Value(Vector3 v) : data_(v) {}
  Value(Color c) : data_(c) {}
  Value(GameObject* object);  // none when null
  Value(Component* component) : data_(Ref<Component>(component)) {}
  Value(std::vector<Value> items) : data_(std::make_shared<const std::vector<Value>>(std::move(items))) {}

  // A float field read back as the decimal it was set from (0.1f reads 0.1,
  // not 0.100000001), so printed values and comparisons look like the source.
  static Value FromFloat(float f);
  // An unquoted literal token: none, true/false, an integer, a number, or
  // else the text itself (an enum member name is resolved by whoever knows
  // the enum type).
  static Value Parse(std::string_view token);

  // None also for a reference whose target is gone.
  Kind kind() const;
  bool IsNone() const { return kind() == Kind::None; }

  // Typed reads: the held value, or 0 / "" / none / empty for another kind.
  bool AsBool() const;
  int64_t AsInt() const;    // Int, or an enum's value
  double AsDouble() const;  // Float or Int
  const std::string& AsString() const;
  EnumValue AsEnum() const;
  Vector2 AsVector2() const;
  Vector3 AsVector3() const;
  Color AsColor() const;
  GameObject* AsObject() const;
  Component* AsComponent() const;
  const std::vector<Value>& AsArray() const;

  // Int, Float and Enum as a number; nullopt for every other kind.
  std::optional<double> Number() const;

  // Plain text: strings as they are, numbers in shortest form, enums by
  // member name; what a string parameter receives from a non-string Value.
  std::string ToText() const;
  // For messages: strings quoted, objects and components named.
  std::string Describe() const;

  static std::string_view KindName(Kind kind);

 private:
  using Array = std::shared_ptr<const std::vector<Value>>;
  std::variant<std::monostate, bool, int64_t, double, std::string, EnumValue, Vector2, Vector3, Color, Ref<GameObject>,
               Ref<Component>, Array>
      data_;
};

// Text forms shared by Value and the conversions to C++ types. Numbers are
// decimal ("0.5", "-3", "1e-5", a leading "+" allowed); nullopt when the
// whole text is not one.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
// Shortest text that reads back as the same double.
std::string FormatNumber(double number);

}  // namespace engine
