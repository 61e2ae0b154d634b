/*
 * Turns a caught exception into one error log line. LogCallbackException joins the class name,
 * callback, object path and message, using a helper for each looked-up part; LogException needs
 * only a place and the message.
 */
#include "platform/engine/CallbackGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

std::string MessageOf(const std::exception_ptr& error) {
  try {
    // Rethrowing is how the exception inside an exception_ptr is reached; a null pointer skips
    // this and ends at "no exception".
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is no std::exception";
  }
  return "no exception";
}
}  // namespace

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, so free must release it; on failure the raw type
  // name is used.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ObjectPath(const GameObject* object) {
  if (!object) return "none";
  std::vector<const GameObject*> chain;
  // Walks from the object up to the root; the loop below then reads the chain backwards, so Wheel
  // under Car gives "Car/Wheel".
  for (const GameObject* node = object; node; node = node->parent()) chain.push_back(node);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (path.empty() ? "" : "/") + (*it)->name();
  return path;
}

std::string ClassNameOf(const Component* component) {
  if (!component) return "none";
  if (const std::string_view registered = component->TypeName(); !registered.empty()) return std::string(registered);
  return DemangledName(typeid(*component));
}

void LogCallbackException(const Component* owner, std::string_view callback, const std::exception_ptr& error) {
  Debug::LogError("Exception in " + ClassNameOf(owner) + "." + std::string(callback) + " on '" +
                  ObjectPath(owner ? owner->gameObject() : nullptr) + "': " + MessageOf(error));
}

void LogException(std::string_view where, const std::exception_ptr& error) {
  Debug::LogError("Exception in " + std::string(where) + ": " + MessageOf(error));
}

}  // namespace engine
