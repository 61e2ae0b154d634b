#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::native {

// Replaces `file` with `contents` so that a crash or power cut at any point
// leaves either the old file or the new one, never a mix: the text goes to
// "<file>.tmp", is synced, renamed over `file`, and the folder is synced.
// False with `error` set when it could not; the old file is then untouched.
bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view contents, std::string& error);

}  // namespace engine::native
