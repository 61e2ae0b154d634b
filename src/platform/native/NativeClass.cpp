/*
 * Builds a class's tables of callable members and looks them up at call time. The Add calls return
 * the class itself, so a definition can be chained. Statics and object methods live in separate
 * tables but share one overload search, which matches the name first and then the arguments.
 */
#include "platform/native/NativeClass.h"

namespace engine::native {

NativeClass& NativeClass::AddStatic(std::string name, NativeMethod method) {
  statics_.emplace(std::move(name), std::move(method));
  return *this;
}

NativeClass& NativeClass::AddMethod(std::string name, NativeMethod method) {
  methods_.emplace(std::move(name), std::move(method));
  return *this;
}

NativeClass& NativeClass::AddStaticField(std::string name, std::function<JavaValue()> read) {
  // Adding a field name again replaces its reader, whereas adding a method name again creates
  // another overload.
  staticFields_.insert_or_assign(std::move(name), std::move(read));
  return *this;
}

const NativeMethod* NativeClass::FindStatic(std::string_view name, const JavaArgs& args) const {
  return Find(statics_, name, args);
}

const NativeMethod* NativeClass::FindMethod(std::string_view name, const JavaArgs& args) const {
  return Find(methods_, name, args);
}

const std::function<JavaValue()>* NativeClass::FindStaticField(std::string_view name) const {
  const auto found = staticFields_.find(name);
  return found == staticFields_.end() ? nullptr : &found->second;
}

const NativeMethod* NativeClass::Find(const Methods& methods, std::string_view name, const JavaArgs& args) {
  // A multimap keeps equal keys in insertion order, so when two overloads both accept the
  // arguments, the one added first wins.
  const auto [first, last] = methods.equal_range(name);
  for (auto it = first; it != last; ++it) {
    const auto& parameters = it->second.parameters;
    if (parameters.size() != args.size()) continue;
    bool fits = true;
    for (size_t i = 0; i < args.size() && fits; ++i) fits = Accepts(parameters[i], TypeOf(args[i]));
    if (fits) return &it->second;
  }
  return nullptr;
}

}  // namespace engine::native
