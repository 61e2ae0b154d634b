/*
 * Answers scenario expressions about native method calls and committed native integers. The head
 * word selects the query, OneArgument insists on exactly one argument, and the answer is wrapped
 * as a Value.
 */
#include "app/ScenarioNative.h"

#include <string>

#include "platform/native/DesktopPlugin.h"
#include "platform/native/NativeRegistry.h"

namespace app {

using engine::Failure;
using engine::Result;
using engine::Value;
using engine::native::NativeRegistry;

namespace {

Result<std::string> OneArgument(std::string_view head, const std::vector<Token>& args, const char* what) {
  if (args.size() != 1) return Failure{"usage: " + std::string(head) + " " + what};
  return args[0].text;
}

}  // namespace

// The optional separates a word that is not handled here from one that is but failed: `native-int`
// without a key returns a failure, not nullopt.
std::optional<Result<Value>> EvaluateNativeExpression(std::string_view head, const std::vector<Token>& args) {
  if (head == "native-calls") {
    auto method = OneArgument(head, args, "\"METHOD\"");
    if (!method) return Failure{method.error()};
    return Value(NativeRegistry::Instance().Calls(method.value()));
  }
  if (head == "native-args") {
    auto method = OneArgument(head, args, "\"METHOD\"");
    if (!method) return Failure{method.error()};
    const auto last = NativeRegistry::Instance().LastArguments(method.value());
    // Without last arguments the result is none, which a scenario can test with `== none`.
    return last ? Value(*last) : Value{};
  }
  if (head == "native-int") {
    auto key = OneArgument(head, args, "KEY");
    if (!key) return Failure{key.error()};
    return Value(engine::native::CommittedNativeInt(key.value()).value_or(0));
  }
  return std::nullopt;
}

}  // namespace app
