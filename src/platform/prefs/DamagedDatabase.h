#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames a damaged database to "<name>.damaged-<UTC time>" and its -wal,
// -shm and -journal files to the same name plus their suffix, so the player's
// data stays on disk for inspection (SQLite can open the copy with its log)
// and no stale log can be replayed into the fresh file created in its place.
// Returns the new path, or nullopt with `error` set when the file stays put.
std::optional<std::filesystem::path> SetAsideDamagedDatabase(const std::filesystem::path& database, std::string& error);

}  // namespace engine
