// Where the game's read-only data (the baked sound clips) lives, so the same
// program runs from its build tree and once installed.
//
// Looked for in this order:
//  1. $CRUST_COURIER_DATA, when set to a folder (one that is not is reported
//     and passed over);
//  2. ../share/crust-courier beside the running executable (installed);
//  3. the build tree compiled into the program, only while the executable
//     itself sits inside that tree, so an installed copy never reads it.
// Nothing found is reported once; the clips are then made in code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class DataFolderSource { Override, Installed, BuildTree, None };

struct DataFolder {
  std::filesystem::path path;  // empty for DataFolderSource::None
  DataFolderSource source = DataFolderSource::None;
};

struct DataFolderLookup {
  std::optional<std::filesystem::path> override;  // CRUST_COURIER_DATA, when set and not empty
  std::filesystem::path executable;               // the running program
  std::filesystem::path buildTree;                // empty when there is none
};

// Looks at the file system only; logs what it found (or why nothing).
DataFolder FindDataFolder(const DataFolderLookup& lookup);

// This process's lookup: the environment, /proc/self/exe and the build tree
// this program was built in.
DataFolderLookup ThisProcessLookup();

// FindDataFolder(ThisProcessLookup()), worked out once per process.
const DataFolder& GameDataFolder();

}  // namespace engine
