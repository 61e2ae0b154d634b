/*
 * Holds the type rules for values crossing the bridge: naming a value's type, matching arguments
 * to parameters, checking results and printing arguments. Instance calls pass through here to the
 * registry once their handle is known to be non-null.
 */
#include "platform/native/JavaValue.h"

#include "platform/native/JavaException.h"
#include "platform/native/NativeRegistry.h"

namespace engine::native {

JavaValue JavaObject::CallWith(std::string_view method, const JavaArgs& args) const {
  if (!object_) throw JavaException("native method " + std::string(method) + " called on a null object");
  return NativeRegistry::Instance().CallMethod(*this, method, args);
}

JavaType TypeOf(const JavaValue& value) {
  // The case numbers are positions in the JavaValue variant, so reordering its alternatives means
  // changing them too. An empty result, index 0, falls to Void.
  switch (value.index()) {
    case 1: return JavaType::String;
    case 2: return JavaType::Int;
    case 3: return JavaType::Long;
    case 4: return JavaType::Object;
    default: return JavaType::Void;
  }
}

std::string_view TypeName(JavaType type) {
  switch (type) {
    case JavaType::String: return "String";
    case JavaType::Int: return "int";
    case JavaType::Long: return "long";
    case JavaType::Object: return "Object";
    case JavaType::Void: break;
  }
  return "void";
}

std::string Signature(const std::vector<JavaType>& types) {
  std::string text = "(";
  for (size_t i = 0; i < types.size(); ++i) text.append(i ? ", " : "").append(TypeName(types[i]));
  return text + ")";
}

std::vector<JavaType> TypesOf(const JavaArgs& args) {
  std::vector<JavaType> types;
  types.reserve(args.size());
  for (const auto& arg : args) types.push_back(TypeOf(arg));
  return types;
}

// A String is an Object too; numbers are never widened, as a Java method is
// found by its exact signature.
bool Accepts(JavaType wanted, JavaType given) {
  // The rule runs one way: a String passes for an Object, but an Object handle does not pass for a
  // String.
  return wanted == given || (wanted == JavaType::Object && given == JavaType::String);
}

std::string FormatArguments(const JavaArgs& args) {
  std::string text;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) text += '|';
    const JavaValue& arg = args[i];
    // A variant holds one alternative, so at most one of these tests matches. The arguments
    // "coins", 7 and a null handle give "coins|7|null".
    if (const auto* s = std::get_if<std::string>(&arg)) text += *s;
    if (const auto* n = std::get_if<int32_t>(&arg)) text += std::to_string(*n);
    if (const auto* n = std::get_if<int64_t>(&arg)) text += std::to_string(*n);
    if (const auto* o = std::get_if<JavaObject>(&arg)) text += *o ? "object" : "null";
  }
  return text;
}

namespace detail {

void CheckResult(const JavaValue& result, JavaType wanted, std::string_view method) {
  const JavaType got = TypeOf(result);
  // Asking for void discards whatever came back. Otherwise the match is exact, so an int result
  // requested as int64_t throws; ResultAs relies on this before its std::get.
  if (got == wanted || wanted == JavaType::Void) return;
  throw JavaException("native method " + std::string(method) + " returned " + std::string(TypeName(got)) + ", not " +
                      std::string(TypeName(wanted)));
}

}  // namespace detail
}  // namespace engine::native
