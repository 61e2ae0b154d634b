// The native plug-in, reached the way a phone game reaches its Java code:
// classes by name, their static methods and fields, an object's methods, and
// arguments and results of type String, int, long and object. This header
// holds the values that cross the bridge; JavaClass.h is the call surface
// game code uses, NativeRegistry.h the classes that answer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::native {

class NativeObject;
class JavaObject;

// What a native method takes and returns. Object stands for any object
// handle, a null one included.
enum class JavaType { Void, String, Int, Long, Object };

// Void results are std::monostate; int is 32-bit and long 64-bit, as in Java.
using JavaValue = std::variant<std::monostate, std::string, int32_t, int64_t, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// A handle to a native object; default-constructed it is null. Copies share
// the object, which lives as long as its last handle.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<NativeObject> object) : object_(std::move(object)) {}

  explicit operator bool() const { return object_ != nullptr; }
  NativeObject* get() const { return object_.get(); }
  bool operator==(const JavaObject& other) const { return object_ == other.object_; }

  // Calls `method` with these arguments (std::string, const char*, int,
  // int64_t or JavaObject) and returns its result as R (void, int, int64_t,
  // std::string or JavaObject). Throws JavaException when this handle is
  // null, the object has no such method for these argument types, or the
  // result is not an R.
  template <typename R = void, typename... A>
  R Call(std::string_view method, const A&... args) const;
  JavaValue CallWith(std::string_view method, const JavaArgs& args) const;

 private:
  std::shared_ptr<NativeObject> object_;
};

JavaType TypeOf(const JavaValue& value);
// "String", "int", "long", "Object", "void".
std::string_view TypeName(JavaType type);
// "(String, int)".
std::string Signature(const std::vector<JavaType>& types);
std::vector<JavaType> TypesOf(const JavaArgs& args);
// Whether an argument of type `given` may be passed for `wanted`.
bool Accepts(JavaType wanted, JavaType given);

// The arguments as the scenario language shows them: joined by "|", strings
// as they are, numbers in decimal, object handles as "object" ("null" when
// null).
std::string FormatArguments(const JavaArgs& args);

namespace detail {

inline JavaValue ToJava(const std::string& text) { return text; }
inline JavaValue ToJava(std::string_view text) { return std::string(text); }
inline JavaValue ToJava(const char* text) { return std::string(text); }
inline JavaValue ToJava(int32_t number) { return number; }
inline JavaValue ToJava(int64_t number) { return number; }
inline JavaValue ToJava(const JavaObject& object) { return object; }

template <typename R>
constexpr JavaType JavaTypeOf() {
  if constexpr (std::is_void_v<R>) return JavaType::Void;
  if constexpr (std::is_same_v<R, std::string>) return JavaType::String;
  if constexpr (std::is_same_v<R, int32_t>) return JavaType::Int;
  if constexpr (std::is_same_v<R, int64_t>) return JavaType::Long;
  if constexpr (std::is_same_v<R, JavaObject>) return JavaType::Object;
}

// Throws JavaException when the method returned another type than R.
void CheckResult(const JavaValue& result, JavaType wanted, std::string_view method);

template <typename R>
R ResultAs(JavaValue&& result, std::string_view method) {
  static_assert(std::is_void_v<R> || std::is_same_v<R, std::string> || std::is_same_v<R, int32_t> ||
                    std::is_same_v<R, int64_t> || std::is_same_v<R, JavaObject>,
                "a native result is void, int, int64_t, std::string or JavaObject");
  CheckResult(result, JavaTypeOf<R>(), method);
  if constexpr (!std::is_void_v<R>) return std::get<R>(std::move(result));
}

}  // namespace detail

template <typename R, typename... A>
R JavaObject::Call(std::string_view method, const A&... args) const {
  return detail::ResultAs<R>(CallWith(method, JavaArgs{detail::ToJava(args)...}), method);
}

}  // namespace engine::native
