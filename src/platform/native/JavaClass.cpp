/*
 * Forwards static calls and field reads to the registry by class name, which is looked up at each
 * use, not at construction.
 */
#include "platform/native/JavaClass.h"

#include "platform/native/NativeRegistry.h"

namespace engine::native {

JavaValue JavaClass::CallStaticWith(std::string_view method, const JavaArgs& args) const {
  return NativeRegistry::Instance().CallStatic(name_, method, args);
}

JavaValue JavaClass::GetStaticValue(std::string_view field) const {
  return NativeRegistry::Instance().GetStatic(name_, field);
}

}  // namespace engine::native
