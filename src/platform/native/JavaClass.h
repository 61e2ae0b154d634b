#pragma once

#include <string>
#include <string_view>

#include "platform/native/JavaValue.h"

namespace engine::native {

// A native class by name, as game code reaches it: its static methods and
// fields. Naming a class that does not exist is no error; using it is
// (JavaException naming the class and the method).
class JavaClass {
 public:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  // Arguments and results as for JavaObject::Call.
  template <typename R = void, typename... A>
  R CallStatic(std::string_view method, const A&... args) const {
    return detail::ResultAs<R>(CallStaticWith(method, JavaArgs{detail::ToJava(args)...}), method);
  }
  template <typename R>
  R GetStatic(std::string_view field) const {
    return detail::ResultAs<R>(GetStaticValue(field), field);
  }

  JavaValue CallStaticWith(std::string_view method, const JavaArgs& args) const;
  JavaValue GetStaticValue(std::string_view field) const;

 private:
  std::string name_;
};

}  // namespace engine::native
