// Game code run on the engine's behalf (a callback, a sequence step, a
// delayed call, a contact message, a frame hook) may throw. The exception is
// logged once, naming the component's class and object and the message, and
// goes no further: the frame carries on with the next callback.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Component;
class GameObject;

// The C++ name of a type, readable.
std::string DemangledName(const std::type_info& type);
// "Root/Child/Object"; "none" for no object.
std::string ObjectPath(const GameObject* object);
// The registered class name, else the C++ type's name.
std::string ClassNameOf(const Component* component);

// Logs "Exception in Class.callback on 'Root/Child': message".
void LogCallbackException(const Component* owner, std::string_view callback, const std::exception_ptr& error);
// Logs an exception out of engine-level code that belongs to no component.
void LogException(std::string_view where, const std::exception_ptr& error);

// Runs fn; false when it threw (logged).
template <typename Fn>
bool Guarded(const Component* owner, std::string_view callback, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    LogCallbackException(owner, callback, std::current_exception());
    return false;
  }
}

}  // namespace engine
