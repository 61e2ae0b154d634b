/*
 * Carries out the scenario command that needs a window, `screenshot`, and prints what was drawn.
 * RunWindowCommand looks up the current window and returns nullopt for commands that are not its
 * own.
 */
#include "app/ScenarioScreenshot.h"

#include <system_error>

#include "app/ScenarioWindow.h"

namespace app {

using engine::Failure;
using engine::Result;

namespace {

Result<void> Screenshot(ScenarioWindow* window, const std::vector<Token>& args, std::ostream& out) {
  if (args.size() != 1 || args[0].text.empty()) return Failure{"usage: screenshot PATH"};
  const std::filesystem::path path = args[0].text;
  // Without a window the command is skipped and succeeds, so the same scenario can also be played
  // headless.
  if (!window) {
    out << "screenshot " << path.string() << " skipped: no window" << std::endl;
    return {};
  }
  if (path.has_parent_path()) {
    std::error_code error;
    // A folder that already exists is not an error here, so a scenario can be played again.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return Failure{"cannot make the folder of '" + path.string() + "': " + error.message()};
  }
  auto shot = window->SaveScreenshot(path);
  if (!shot) return Failure{shot.error()};
  const ScenarioShot& s = shot.value();
  out << "screenshot " << path.string() << " (" << s.width << "x" << s.height << ", " << s.colours << " colours, "
      << s.meshes << " meshes, " << s.uiTriangles << " UI triangles)" << std::endl;
  return {};
}

}  // namespace

std::optional<Result<void>> RunWindowCommand(std::string_view command, const std::vector<Token>& args,
                                             std::ostream& out) {
  ScenarioWindow* window = ScenarioWindow::Current();
  if (window) {
    // Comes before the command name is checked, so once the window has stopped, other commands
    // passed here fail too.
    if (const std::string why = window->stopReason(); !why.empty()) return Result<void>(Failure{why});
  }
  if (command != "screenshot") return std::nullopt;
  return Screenshot(window, args, out);
}

}  // namespace app
