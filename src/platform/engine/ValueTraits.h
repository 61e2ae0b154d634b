// How each C++ type a binding uses becomes a Value and back. Supported:
// bool, integers, float, double, std::string (std::string_view for
// parameters and results), registered enums, Vector2, Vector3, Color,
// GameObject*, pointers to any component type, Ref<> of either, std::vector
// of any of these, and Value itself.
//
// A conversion from text (a string Value) parses the text as the target type,
// so scene bindings and scenario tokens can pass "4", "0.5", "true", "none"
// or an enum member name to any parameter or field.
//
// Another type becomes bindable with a specialisation of engine::ValueTraits
// giving ToValue, FromValue and TypeName (see the ones below).
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EnumInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace engine {

namespace detail {
// Registry look-ups, kept out of line so this header need not see the registry.
const EnumInfo* EnumTypeOf(std::type_index type);
std::string ClassNameOf(std::type_index type);

// "expects an int, got "abc""
Failure Mismatch(std::string_view typeName, const Value& got);
Result<bool> BoolFrom(const Value& value);
Result<int64_t> IntegerFrom(const Value& value);
Result<double> NumberFrom(const Value& value);
Result<std::string> TextFrom(const Value& value);
Result<int64_t> EnumFrom(const Value& value, std::type_index type);
Result<Vector2> Vector2From(const Value& value);
Result<Vector3> Vector3From(const Value& value);
Result<Color> ColorFrom(const Value& value);
// nullptr for none (or the text "none").
Result<GameObject*> ObjectFrom(const Value& value);
Result<Component*> ComponentFrom(const Value& value, std::string_view typeName);

template <typename>
inline constexpr bool kAlwaysFalse = false;
}  // namespace detail

template <typename T>
struct ValueTraits {
  static_assert(detail::kAlwaysFalse<T>,
                "reflection cannot hold this type: bind it through a Property that converts it to a "
                "supported type, or specialise engine::ValueTraits for it");
};

template <>
struct ValueTraits<Value> {
  static Value ToValue(const Value& v) { return v; }
  static Result<Value> FromValue(const Value& v) { return v; }
  static std::string TypeName() { return "value"; }
};

template <>
struct ValueTraits<bool> {
  static Value ToValue(bool b) { return Value(b); }
  static Result<bool> FromValue(const Value& v) { return detail::BoolFrom(v); }
  static std::string TypeName() { return "bool"; }
};

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct ValueTraits<T> {
  static Value ToValue(T i) { return Value(static_cast<int64_t>(i)); }
  static Result<T> FromValue(const Value& v) {
    auto integer = detail::IntegerFrom(v);
    if (!integer) return Failure{integer.error()};
    if (!std::in_range<T>(integer.value())) return Failure{"expects an int, " + v.Describe() + " is out of range"};
    return static_cast<T>(integer.value());
  }
  static std::string TypeName() { return "int"; }
};

template <typename T>
requires std::is_floating_point_v<T>
struct ValueTraits<T> {
  static Value ToValue(T f) {
    if constexpr (std::is_same_v<T, float>)
      return Value::FromFloat(f);
    else
      return Value(static_cast<double>(f));
  }
  static Result<T> FromValue(const Value& v) {
    auto number = detail::NumberFrom(v);
    if (!number) return detail::Mismatch(TypeName(), v);
    if (std::abs(number.value()) > static_cast<double>(std::numeric_limits<T>::max()))
      return Failure{"expects a " + TypeName() + ", " + v.Describe() + " is out of range"};
    return static_cast<T>(number.value());
  }
  static std::string TypeName() { return std::is_same_v<T, float> ? "float" : "double"; }
};

template <>
struct ValueTraits<std::string> {
  static Value ToValue(const std::string& s) { return Value(s); }
  static Result<std::string> FromValue(const Value& v) { return detail::TextFrom(v); }
  static std::string TypeName() { return "string"; }
};

// Results only; a string_view parameter is handed a converted std::string.
template <>
struct ValueTraits<std::string_view> {
  static Value ToValue(std::string_view s) { return Value(std::string(s)); }
  static std::string TypeName() { return "string"; }
};

template <typename E>
requires std::is_enum_v<E>
struct ValueTraits<E> {
  static Value ToValue(E e) { return Value(EnumValue{detail::EnumTypeOf(typeid(E)), static_cast<int64_t>(e)}); }
  static Result<E> FromValue(const Value& v) {
    auto member = detail::EnumFrom(v, typeid(E));
    if (!member) return Failure{member.error()};
    return static_cast<E>(member.value());
  }
  static std::string TypeName() {
    const EnumInfo* info = detail::EnumTypeOf(typeid(E));
    return info ? info->name() : "enum";
  }
};

template <>
struct ValueTraits<Vector2> {
  static Value ToValue(const Vector2& v) { return Value(v); }
  static Result<Vector2> FromValue(const Value& v) { return detail::Vector2From(v); }
  static std::string TypeName() { return "Vector2"; }
};

template <>
struct ValueTraits<Vector3> {
  static Value ToValue(const Vector3& v) { return Value(v); }
  static Result<Vector3> FromValue(const Value& v) { return detail::Vector3From(v); }
  static std::string TypeName() { return "Vector3"; }
};

template <>
struct ValueTraits<Color> {
  static Value ToValue(const Color& c) { return Value(c); }
  static Result<Color> FromValue(const Value& v) { return detail::ColorFrom(v); }
  static std::string TypeName() { return "Color"; }
};

// GameObject* and const GameObject*.
template <typename P>
requires(std::is_pointer_v<P>&&
             std::is_same_v<std::remove_cv_t<std::remove_pointer_t<P>>, GameObject>) struct ValueTraits<P> {
  static Value ToValue(P object) { return Value(const_cast<GameObject*>(object)); }
  static Result<P> FromValue(const Value& v) {
    auto object = detail::ObjectFrom(v);
    if (!object) return Failure{object.error()};
    return static_cast<P>(object.value());
  }
  static std::string TypeName() { return "GameObject"; }
};

// Pointers to Component and every class derived from it (widgets included).
template <typename P>
requires(std::is_pointer_v<P>&&
             std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<P>>>) struct ValueTraits<P> {
  using Target = std::remove_cv_t<std::remove_pointer_t<P>>;
  static Value ToValue(P component) { return Value(static_cast<Component*>(const_cast<Target*>(component))); }
  static Result<P> FromValue(const Value& v) {
    auto component = detail::ComponentFrom(v, TypeName());
    if (!component) return Failure{component.error()};
    if (!component.value()) return static_cast<P>(nullptr);
    if (auto* typed = dynamic_cast<Target*>(component.value())) return static_cast<P>(typed);
    return detail::Mismatch(TypeName(), v);
  }
  static std::string TypeName() { return detail::ClassNameOf(typeid(Target)); }
};

template <typename T>
struct ValueTraits<Ref<T>> {
  static Value ToValue(const Ref<T>& ref) { return ValueTraits<T*>::ToValue(ref.get()); }
  static Result<Ref<T>> FromValue(const Value& v) {
    auto pointer = ValueTraits<T*>::FromValue(v);
    if (!pointer) return Failure{pointer.error()};
    return Ref<T>(pointer.value());
  }
  static std::string TypeName() { return ValueTraits<T*>::TypeName(); }
};

template <typename T>
struct ValueTraits<std::vector<T>> {
  static Value ToValue(const std::vector<T>& items) {
    std::vector<Value> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(ValueTraits<T>::ToValue(item));
    return Value(std::move(values));
  }
  static Result<std::vector<T>> FromValue(const Value& v) {
    if (v.kind() != Value::Kind::Array) return detail::Mismatch(TypeName(), v);
    std::vector<T> items;
    for (const Value& item : v.AsArray()) {
      auto converted = ValueTraits<T>::FromValue(item);
      if (!converted) return Failure{"item " + std::to_string(items.size()) + " " + converted.error()};
      items.push_back(std::move(converted).value());
    }
    return items;
  }
  static std::string TypeName() { return "array of " + ValueTraits<T>::TypeName(); }
};

// The C++ type a member or parameter of type T is converted through.
template <typename T>
using BoundType = std::remove_cvref_t<T>;

}  // namespace engine
