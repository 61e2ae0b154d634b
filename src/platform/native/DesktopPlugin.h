#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::native {

// The native store's file in the data directory, beside saved progress.
inline constexpr const char* kNativeStoreFile = "native-prefs.toml";

// Starts the run's native side afresh: no calls recorded, and our plug-in's
// classes registered (the player class with the activity, the store, the
// initializer). The store lives in `dataDir`/kNativeStoreFile, or in memory
// only without a data directory.
void InstallDesktopPlugin(const std::optional<std::filesystem::path>& dataDir = std::nullopt);

// The store's committed value of `key` (what a restart would read).
std::optional<int> CommittedNativeInt(std::string_view key);

}  // namespace engine::native
