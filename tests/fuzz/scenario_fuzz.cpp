// The scenario language as the runner reads it: every line lexed, every token
// tried as a target path, a number, a count and a value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ScenarioArgs.h"
#include "app/ScenarioLexer.h"
#include "app/ScenarioPath.h"
#include "platform/engine/Value.h"

namespace {

void TryToken(const app::Token& token) {
  (void)app::ParseTargetPath(token.text);
  (void)app::NumberArg(token, "fuzz");
  (void)app::CountArg(token, "fuzz", 0);
  (void)engine::Value::Parse(token.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    const app::LexResult lexed = app::LexScenarioLine(line);
    for (const app::Token& token : lexed.tokens) TryToken(token);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}
