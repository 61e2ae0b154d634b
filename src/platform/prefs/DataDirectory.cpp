/*
 * Chooses the game's data directory and tries to create it. The caller's override comes first,
 * then XDG_DATA_HOME, then the home directory, and last a folder relative to the working
 * directory. A failed creation is only logged, so a returned path does not prove the directory
 * exists.
 */
#include "platform/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

namespace {

constexpr const char* kAppFolder = "crust-courier";

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset.
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  // A relative value would change meaning with the working directory, so it is ignored.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// HOME is unset in some service and sandbox launches; the account entry still knows.
std::optional<std::filesystem::path> HomeDirectory() {
  if (auto home = AbsoluteFromEnvironment("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The call can return 0 with found still null when the user has no entry. The strings live in
  // buffer, so the path is copied out before returning.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir) {
    return std::filesystem::path(found->pw_dir);
  }
  return std::nullopt;
}

std::filesystem::path DefaultDataDirectory() {
  if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / kAppFolder;
  if (auto home = HomeDirectory()) return *home / ".local" / "share" / kAppFolder;
  Debug::LogWarning(std::string("No home directory is known; keeping data in ./") + kAppFolder);
  return kAppFolder;
}

}  // namespace

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& overrideDir) {
  // An override is used as given, without the app folder added.
  const std::filesystem::path dir = overrideDir ? *overrideDir : DefaultDataDirectory();
  std::error_code ec;
  // Missing parents are created too, and an existing directory is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) Debug::LogError("Could not create the data directory " + dir.string() + ": " + ec.message());
  return dir;
}

}  // namespace engine
