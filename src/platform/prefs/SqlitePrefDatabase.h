#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqliteStatement.h"

namespace engine {

// The prefs.sqlite3 file itself: one row per key with its kind, opened in WAL
// mode with synchronous=FULL so a commit survives a crash or power cut.
// Another process may have the file open too (a second copy of the game, a
// headless run on the same data directory): locks are waited for, not failed.
// Knows nothing of caching, logging policy or damaged-file recovery; that is
// SqlitePrefStore's job.
class SqlitePrefDatabase {
 public:
  enum class OpenStatus {
    Ready,
    Damaged,      // not a database, failed its integrity check, or a schema we cannot use
    Unavailable,  // healthy or not, we cannot get at it (missing folder, locked, I/O error)
  };
  struct OpenResult {
    OpenStatus status = OpenStatus::Unavailable;
    std::string reason;                            // why it is not Ready, in SQLite's words
    int skippedRows = 0;                           // rows without a usable value, left out of the cache
    std::unique_ptr<SqlitePrefDatabase> database;  // set only when Ready
    // Ready but read-only: the file loaded, every write will be refused;
    // `reason` says why it could not be opened for writing.
    bool readOnly = false;
  };

  // Opens or creates the file and copies every row into `cache`. A file that
  // can be read but not written (read-only folder, full disk) opens
  // read-only. On failure `cache` may hold part of the rows.
  static OpenResult Open(const std::filesystem::path& path, PrefStore& cache);
  ~SqlitePrefDatabase();
  SqlitePrefDatabase(const SqlitePrefDatabase&) = delete;
  SqlitePrefDatabase& operator=(const SqlitePrefDatabase&) = delete;

  // Each write is its own transaction, committed before it returns.
  // False when it did not commit; LastError says why.
  bool WriteInt(std::string_view key, int value);
  bool WriteString(std::string_view key, std::string_view value);
  bool Delete(std::string_view key);
  bool DeleteAll();
  // Copies the write-ahead log into the main file and truncates the log.
  bool Checkpoint();
  std::string LastError() const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };

  SqlitePrefDatabase(sqlite3* db, std::filesystem::path path);
  // `name` is a path, or a "file:" URI when flags include SQLITE_OPEN_URI.
  static OpenResult Connect(const std::string& name, int flags, std::unique_ptr<SqlitePrefDatabase>& out);
  static OpenResult Inspect(const std::filesystem::path& path);
  static OpenResult OpenWritable(const std::filesystem::path& path, PrefStore& cache);
  static OpenResult OpenReadOnly(const std::filesystem::path& path, PrefStore& cache);
  static OpenResult ReadRows(const std::string& name, int flags, PrefStore& cache);
  OpenResult Fail(std::string_view step, int code, bool schemaStep) const;
  OpenResult CheckIntegrity() const;
  bool HasPrefsTable() const;
  OpenResult CreateSchema() const;
  OpenResult PrepareStatements();
  OpenResult MakeDurable() const;
  OpenResult LoadInto(PrefStore& cache) const;
  bool Commit(SqliteStatement& statement);

  // Declared first so it closes after the statements are finalised.
  std::unique_ptr<sqlite3, Closer> db_;
  std::filesystem::path path_;
  SqliteStatement upsert_;
  SqliteStatement deleteKey_;
  SqliteStatement deleteAll_;
};

}  // namespace engine
