#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"

namespace engine {

class SqlitePrefDatabase;

// Saved progress in an SQLite file (prefs.sqlite3 in the data directory).
// Every write is committed, durably, before it returns, so a crash or a kill
// loses nothing already written; reads come from a cache loaded at open and
// never touch the disk. A write that fails (disk full, I/O error) is logged,
// returns false, and the new value lives on in the cache for the rest of the
// run.
//
// Not thread-safe by design: use it from the main thread only.
class SqlitePrefStore final : public PrefStore {
 public:
  // Opens or creates the database at `path`. A damaged file (not a database,
  // failing its integrity check, unusable schema) is renamed aside to
  // "<path>.damaged-<UTC time>" with one error log line naming the new path,
  // and an empty store starts in its place. A file that can be read but not
  // written is loaded read-only, with one error line saying progress will not
  // be saved; every write then returns false. When the file cannot be opened
  // at all, the error is logged and the store keeps values in memory only.
  // Never throws, never returns null.
  static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& path);
  ~SqlitePrefStore() override;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  bool SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  bool Save() override;

  // The file removed while the game runs (the data directory deleted, say):
  // the next write makes the folder and the file again, writes every value
  // of this run into it and says so in one error line. Without that, SQLite
  // would go on writing to the deleted file and lose everything at exit.

  // False when writes are not saved this run: no file, or a read-only one (see Open).
  bool IsPersistent() const { return database_ != nullptr && !readOnly_; }
  // True when progress was loaded from a file that refuses writes.
  bool IsReadOnly() const { return readOnly_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  explicit SqlitePrefStore(std::filesystem::path path);
  void Connect();
  // Where path_ leads now: the file the database was opened on, or not.
  bool FileIsStillThere() const;
  void RememberFile();
  void ReconnectIfRemoved();
  bool WriteEveryValue();
  bool SetDamagedFileAside(const std::string& reason);
  // Reports a write's outcome: logs it when it failed on a writable file.
  bool Written(bool committed, const std::string& action) const;

  std::filesystem::path path_;
  MemoryPrefStore cache_;
  std::unique_ptr<SqlitePrefDatabase> database_;
  bool readOnly_ = false;
  // The opened file's identity, to notice it removed or replaced.
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
};

}  // namespace engine
