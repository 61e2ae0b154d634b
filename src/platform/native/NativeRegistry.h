#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/JavaValue.h"
#include "platform/native/NativeClass.h"

namespace engine::native {

// The native classes that exist in this run, and a record of every call
// they answered. Main thread only, like the game code that calls them.
class NativeRegistry {
 public:
  static NativeRegistry& Instance();

  // Adds or replaces the class under its name.
  void Register(std::shared_ptr<const NativeClass> type);
  void Unregister(std::string_view className);
  // No classes, no calls recorded.
  void Clear();
  std::shared_ptr<const NativeClass> Find(std::string_view className) const;

  // The dispatch behind JavaClass and JavaObject. Each throws JavaException
  // naming the class and the method (or field) when there is no such class,
  // no such method for these argument types, or no such field.
  JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args);
  JavaValue GetStatic(std::string_view className, std::string_view field) const;
  JavaValue CallMethod(const JavaObject& self, std::string_view method, const JavaArgs& args);

  // Calls answered so far by methods of this name, static or not.
  int Calls(std::string_view method) const;
  // The arguments of the latest such call (FormatArguments); none before it.
  std::optional<std::string> LastArguments(std::string_view method) const;

 private:
  struct CallRecord {
    int count = 0;
    std::string lastArguments;
  };

  const NativeClass& ClassNamed(std::string_view className, std::string_view member) const;
  JavaValue Answer(const NativeMethod& found, NativeObject* self, std::string_view method, const JavaArgs& args);

  std::map<std::string, std::shared_ptr<const NativeClass>, std::less<>> classes_;
  std::map<std::string, CallRecord, std::less<>> calls_;
};

}  // namespace engine::native
