// The scenario language's window command:
//   screenshot PATH   in the window, saves the run's current picture as a PNG
//                     (PATH relative to the working directory; missing
//                     folders are made) and prints
//                     "screenshot PATH (WxH, N colours, M meshes, K UI triangles)";
//                     headless, prints "screenshot PATH skipped: no window".
// Once the window has stopped (closed by the player), every command is
// refused with the reason, which ends the file.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"

namespace app {

// nullopt when `command` is not `screenshot` and the window (if any) still
// plays: the caller goes on looking.
std::optional<engine::Result<void>> RunWindowCommand(std::string_view command, const std::vector<Token>& args,
                                                     std::ostream& out);

}  // namespace app
