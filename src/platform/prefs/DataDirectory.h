#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where saved progress, settings and logs live: the --data-dir value when
// given, else $XDG_DATA_HOME/crust-courier (an absolute XDG_DATA_HOME only,
// as the XDG base directory rules ask), else $HOME/.local/share/crust-courier.
// The folder is created if missing; a failure to create it is logged and the
// path returned anyway, so the stores report their own failure to open.
std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& overrideDir);

}  // namespace engine
