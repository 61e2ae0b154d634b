/*
 * Routes calls by class and member name to the plug-in's bodies and keeps a per-method tally.
 * Static calls and field reads look the class up in the registry, while object calls take it from
 * the object itself. Both kinds of method call end in one shared step that records the call, runs
 * the body and checks the result. Field reads are not recorded.
 */
#include "platform/native/NativeRegistry.h"

#include "platform/native/JavaException.h"

namespace engine::native {

namespace {

std::string Member(std::string_view className, std::string_view member) {
  return std::string(className) + "." + std::string(member);
}

// `isStatic` only changes the wording; the signature shows the argument types actually passed, not
// those of an overload.
[[noreturn]] void NoMethod(const NativeClass& type, std::string_view method, const JavaArgs& args, bool isStatic) {
  throw JavaException("no " + std::string(isStatic ? "static " : "") + "native method " + Member(type.Name(), method) +
                      Signature(TypesOf(args)));
}

}  // namespace

NativeRegistry& NativeRegistry::Instance() {
  static NativeRegistry registry;
  return registry;
}

void NativeRegistry::Register(std::shared_ptr<const NativeClass> type) {
  // Copied out first, so the key does not depend on `type` once it is moved from.
  const std::string name = type->Name();
  classes_.insert_or_assign(name, std::move(type));
}

void NativeRegistry::Unregister(std::string_view className) {
  // Found first because map::erase accepts no string_view key before C++23; an unknown name is
  // ignored.
  if (const auto found = classes_.find(className); found != classes_.end()) classes_.erase(found);
}

void NativeRegistry::Clear() {
  classes_.clear();
  calls_.clear();
}

std::shared_ptr<const NativeClass> NativeRegistry::Find(std::string_view className) const {
  const auto found = classes_.find(className);
  // Null for an unknown class, where ClassNamed throws instead.
  return found == classes_.end() ? nullptr : found->second;
}

// `member` serves only the error text, so a failed lookup says what the caller was after.
const NativeClass& NativeRegistry::ClassNamed(std::string_view className, std::string_view member) const {
  const auto found = classes_.find(className);
  if (found == classes_.end())
    throw JavaException("no native class " + std::string(className) + " (asked for " + Member(className, member) + ")");
  return *found->second;
}

JavaValue NativeRegistry::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
  const NativeClass& type = ClassNamed(className, method);
  const NativeMethod* found = type.FindStatic(method, args);
  if (!found) NoMethod(type, method, args, true);
  return Answer(*found, nullptr, method, args);
}

JavaValue NativeRegistry::GetStatic(std::string_view className, std::string_view field) const {
  const NativeClass& type = ClassNamed(className, field);
  const auto* read = type.FindStaticField(field);
  if (!read) throw JavaException("no static native field " + Member(className, field));
  return (*read)();
}

JavaValue NativeRegistry::CallMethod(const JavaObject& self, std::string_view method, const JavaArgs& args) {
  // Uses the class the object was built with, not classes_, so an object keeps answering after its
  // class is unregistered or replaced. `self` must hold an object.
  const NativeClass& type = self.get()->Class();
  const NativeMethod* found = type.FindMethod(method, args);
  if (!found) NoMethod(type, method, args, false);
  return Answer(*found, self.get(), method, args);
}

// Recorded before the body runs, so a call that fails inside the plug-in
// still counts as made.
JavaValue NativeRegistry::Answer(const NativeMethod& found, NativeObject* self, std::string_view method,
                                 const JavaArgs& args) {
  // Keyed by the method name alone: one call to A.show and one to B.show make a count of 2. The
  // key string is built only for the first call of a name.
  auto record = calls_.find(method);
  if (record == calls_.end()) record = calls_.emplace(std::string(method), CallRecord{}).first;
  ++record->second.count;
  record->second.lastArguments = FormatArguments(args);
  JavaValue result = found.body(self, args);
  // Compares against the declared result type; a body that throws never gets here.
  detail::CheckResult(result, found.result, method);
  return result;
}

int NativeRegistry::Calls(std::string_view method) const {
  const auto found = calls_.find(method);
  return found == calls_.end() ? 0 : found->second.count;
}

std::optional<std::string> NativeRegistry::LastArguments(std::string_view method) const {
  const auto found = calls_.find(method);
  // Tells "never called" apart from a call made without arguments, which has a record.
  if (found == calls_.end()) return std::nullopt;
  return found->second.lastArguments;
}

}  // namespace engine::native
