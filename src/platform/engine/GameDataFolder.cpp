#include "platform/engine/GameDataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>

#include "platform/engine/Log.h"

#ifndef CRUST_BUILD_TREE
#define CRUST_BUILD_TREE ""
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOverrideVariable = "CRUST_COURIER_DATA";

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

fs::path Canonical(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : canonical;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  const fs::path inner = Canonical(path);
  const fs::path outer = Canonical(folder);
  auto [outerEnd, innerEnd] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  // A trailing separator leaves an empty last element behind.
  return outerEnd == outer.end() || (std::next(outerEnd) == outer.end() && outerEnd->empty());
}

fs::path InstalledFolder(const fs::path& executable) {
  return executable.parent_path().parent_path() / "share" / "crust-courier";
}

const char* Describe(DataFolderSource source) {
  switch (source) {
    case DataFolderSource::Override: return "from CRUST_COURIER_DATA";
    case DataFolderSource::Installed: return "installed beside the executable";
    case DataFolderSource::BuildTree: return "the build tree";
    case DataFolderSource::None: break;
  }
  return "none";
}

DataFolder Found(fs::path path, DataFolderSource source) {
  Debug::Log("Game data: " + path.string() + " (" + Describe(source) + ")");
  return {std::move(path), source};
}

std::optional<DataFolder> FromOverride(const DataFolderLookup& lookup) {
  if (!lookup.override) return std::nullopt;
  if (IsFolder(*lookup.override)) return Found(*lookup.override, DataFolderSource::Override);
  Debug::LogWarning(std::string(kOverrideVariable) + "=" + lookup.override->string() +
                    " is not a folder; looking beside the executable instead");
  return std::nullopt;
}

}  // namespace

DataFolder FindDataFolder(const DataFolderLookup& lookup) {
  if (auto overridden = FromOverride(lookup)) return *overridden;
  const fs::path installed = InstalledFolder(lookup.executable);
  if (!lookup.executable.empty() && IsFolder(installed)) return Found(installed, DataFolderSource::Installed);
  if (!lookup.executable.empty() && IsFolder(lookup.buildTree) && IsInside(lookup.executable, lookup.buildTree))
    return Found(lookup.buildTree, DataFolderSource::BuildTree);
  Debug::LogWarning("No game data found (no " + installed.string() + ", " + kOverrideVariable +
                    " not set to a folder); sound clips are made in code");
  return {};
}

DataFolderLookup ThisProcessLookup() {
  DataFolderLookup lookup;
  if (const char* value = std::getenv(kOverrideVariable); value && *value) lookup.override = value;
  std::error_code error;
  lookup.executable = fs::read_symlink("/proc/self/exe", error);
  lookup.buildTree = CRUST_BUILD_TREE;
  return lookup;
}

const DataFolder& GameDataFolder() {
  static const DataFolder folder = FindDataFolder(ThisProcessLookup());
  return folder;
}

}  // namespace engine
