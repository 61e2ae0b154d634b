/*
 * Sets up simulated replies in WebService, keyed by URL, and reads back its request count for a
 * URL. A stub must be set before the game makes the request it is meant to answer.
 */
#include "app/ScenarioWeb.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/Value.h"
#include "platform/web/WebService.h"

namespace app {

using engine::Failure;
using engine::Result;
using engine::Value;

namespace {

constexpr const char* kUsage = "usage: web URL STATUS \"BODY\" | web URL file PATH | web URL error";

Result<std::string> ReadBody(const std::filesystem::path& path) {
  // Binary mode keeps the body byte for byte, without line-end conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{"web: cannot read " + path.string()};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Result<void> Web(const std::vector<Token>& args, const std::filesystem::path& folder) {
  // Keywords count only when unquoted; a quoted "error" with no third argument ends in the usage
  // message.
  if (args.size() == 2 && args[1].text == "error" && !args[1].quoted) {
    engine::WebService::SetSimulatedError(args[0].text);
    return {};
  }
  if (args.size() != 3) return Failure{kUsage};
  if (args[1].text == "file" && !args[1].quoted) {
    // Read when the line runs, so later changes to the file do not reach the stub. An absolute
    // PATH replaces the folder altogether.
    auto body = ReadBody(folder / args[2].text);
    if (!body) return Failure{body.error()};
    // A body from a file is always served with status 200; another status needs the inline form.
    engine::WebService::SetSimulatedResponse(args[0].text, 200, std::move(body).value());
    return {};
  }
  const auto status = engine::ParseInteger(args[1].text);
  // Both ends are allowed: 100 and 599 pass, 99 and 600 do not.
  if (!status || args[1].quoted || *status < 100 || *status > 599)
    return Failure{"web needs an HTTP status from 100 to 599, file or error, not '" + args[1].text + "'"};
  engine::WebService::SetSimulatedResponse(args[0].text, static_cast<long>(*status), args[2].text);
  return {};
}

}  // namespace

std::optional<Result<void>> RunWebCommand(std::string_view command, const std::vector<Token>& args,
                                          const std::filesystem::path& scenarioFolder) {
  if (command == "web") return Web(args, scenarioFolder);
  return std::nullopt;
}

std::optional<Result<Value>> EvaluateWebExpression(std::string_view head, const std::vector<Token>& args) {
  if (head != "web-requests") return std::nullopt;
  if (args.size() != 1) return Result<Value>(Failure{"usage: web-requests URL"});
  return Result<Value>(Value(engine::WebService::requests(args[0].text)));
}

}  // namespace app
