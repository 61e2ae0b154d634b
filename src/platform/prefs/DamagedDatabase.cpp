/*
 * Moves a damaged SQLite database out of the way under an unused, time-stamped name. The main file
 * is renamed first and its sidecars follow under the same stem, stopping at the first failure with
 * a message in error.
 */
#include "platform/prefs/DamagedDatabase.h"

#include <ctime>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  // The stamp has no colons or spaces, so it suits a file name, and its 16 characters fit the
  // buffer easily.
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  // Links are not followed, so a dangling link still counts as a taken name.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Two damaged files within one second must not overwrite each other.
std::filesystem::path FreeAsideName(const std::filesystem::path& database) {
  const std::string base = database.string() + ".damaged-" + UtcStamp();
  std::filesystem::path candidate = base;
  // The first clash gets "-2", the next "-3".
  for (int n = 2; Exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// A sidecar that cannot be moved is removed instead: left behind, SQLite would
// replay it into the new database.
bool MoveSidecar(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  // A sidecar that does not exist is normal and counts as done.
  if (!Exists(from)) return true;
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (!ec) return true;
  // This call resets ec, so the message below gives the reason the removal failed, not the rename.
  std::filesystem::remove(from, ec);
  if (!ec) return true;
  error = "could not move or remove " + from.string() + ": " + ec.message();
  return false;
}

}  // namespace

std::optional<std::filesystem::path> SetAsideDamagedDatabase(const std::filesystem::path& database,
                                                             std::string& error) {
  const std::filesystem::path aside = FreeAsideName(database);
  std::error_code ec;
  // If this fails, the sidecars have not been touched and still sit beside their database.
  std::filesystem::rename(database, aside, ec);
  if (ec) {
    error = "could not rename it to " + aside.string() + ": " + ec.message();
    return std::nullopt;
  }
  for (const char* suffix : kSidecarSuffixes) {
    if (!MoveSidecar(database.string() + suffix, aside.string() + suffix, error)) return std::nullopt;
  }
  return aside;
}

}  // namespace engine
