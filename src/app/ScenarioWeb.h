// The scenario language's web stubs:
//   web URL STATUS "BODY", web URL file PATH, web URL error;
//   web-requests URL.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace app {

// nullopt when `command` is not one of these. PATH is read relative to
// `scenarioFolder`.
std::optional<engine::Result<void>> RunWebCommand(std::string_view command, const std::vector<Token>& args,
                                                  const std::filesystem::path& scenarioFolder);
std::optional<engine::Result<engine::Value>> EvaluateWebExpression(std::string_view head,
                                                                   const std::vector<Token>& args);

}  // namespace app
