#include "platform/prefs/SqlitePrefDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/PersistedStorage.h"

namespace engine {

namespace {

constexpr int kIntKind = 1;
constexpr int kStringKind = 2;

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT"
    ") WITHOUT ROWID";
constexpr std::string_view kUpsert =
    "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4)";
constexpr std::string_view kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";
constexpr std::string_view kSelectAll = "SELECT key, kind, int_value, text_value FROM prefs";

// How long one statement waits for another process's lock, and how often a
// write still refused as locked is tried again, before it counts as failed.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kWriteAttempts = 3;

using OpenStatus = SqlitePrefDatabase::OpenStatus;
using OpenResult = SqlitePrefDatabase::OpenResult;

OpenResult Ready() { return OpenResult{OpenStatus::Ready, {}, 0, nullptr}; }

// SQLite's verdict lists every bad page on its own line, under a heading;
// the log keeps one line per event, so the first problem stands for the rest.
std::string FirstProblem(const std::string& verdict) {
  std::vector<std::string> problems;
  std::istringstream lines(verdict);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with("***")) problems.push_back(line);
  }
  if (problems.empty()) return "failed";
  if (problems.size() == 1) return problems.front();
  return problems.front() + " (and " + std::to_string(problems.size() - 1) + " more problems)";
}

bool HasLog(const std::filesystem::path& database) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(database.string() + "-wal", ec);
  return !ec && size > 0;
}

// "file:" URI of a path with every byte that could mean something in a URI
// ('?', '#', '%') escaped, so only our own parameter is read.
std::string ImmutableUri(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?immutable=1";
}

// SQLite's own time-out sleeps up to 100 ms between tries: long enough to
// miss every gap between another process's writes for seconds on end. Short
// sleeps catch the next gap.
int WaitForLock(void*, int attempt) {
  constexpr int kSleepMicroseconds = 1000;
  if (attempt >= kBusyTimeoutMs * 1000 / kSleepMicroseconds) return 0;
  usleep(kSleepMicroseconds);
  return 1;
}

bool IsLocked(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool FitsInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Copies one row into the cache; false when the row holds no usable value.
bool LoadRow(const SqliteStatement& row, PrefStore& cache) {
  if (row.ColumnType(0) != SQLITE_TEXT) return false;
  const std::string key = row.ColumnText(0);
  const std::int64_t kind = row.ColumnInt(1);
  if (kind == kIntKind && row.ColumnType(2) == SQLITE_INTEGER && FitsInt(row.ColumnInt(2))) {
    cache.SetInt(key, static_cast<int>(row.ColumnInt(2)));
    return true;
  }
  if (kind == kStringKind && row.ColumnType(3) == SQLITE_TEXT) {
    cache.SetString(key, row.ColumnText(3));
    return true;
  }
  return false;
}

}  // namespace

void SqlitePrefDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqlitePrefDatabase::SqlitePrefDatabase(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

SqlitePrefDatabase::~SqlitePrefDatabase() = default;

OpenResult SqlitePrefDatabase::Open(const std::filesystem::path& path, PrefStore& cache) {
  OpenResult result = Inspect(path);
  if (result.status == OpenStatus::Damaged) return result;
  result = OpenWritable(path, cache);
  std::error_code ec;
  if (result.status != OpenStatus::Unavailable || !std::filesystem::is_regular_file(path, ec)) {
    return result;
  }
  cache.DeleteAll();
  OpenResult readOnly = OpenReadOnly(path, cache);
  if (readOnly.status != OpenStatus::Ready) {
    cache.DeleteAll();
    return result;
  }
  readOnly.readOnly = true;
  readOnly.reason = std::move(result.reason);
  return readOnly;
}

OpenResult SqlitePrefDatabase::OpenWritable(const std::filesystem::path& path, PrefStore& cache) {
  std::unique_ptr<SqlitePrefDatabase> database;
  OpenResult result = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, database);
  if (result.status == OpenStatus::Ready) result = database->CheckIntegrity();
  if (result.status == OpenStatus::Ready) result = database->CreateSchema();
  if (result.status == OpenStatus::Ready) result = database->PrepareStatements();
  if (result.status == OpenStatus::Ready) result = database->MakeDurable();
  if (result.status == OpenStatus::Ready) result = database->LoadInto(cache);
  if (result.status == OpenStatus::Ready) result.database = std::move(database);
  return result;
}

// Damage was already looked for (Inspect); this only has to read the rows.
// A WAL file needs its -shm companion, which a read-only folder or a full
// disk may not let SQLite create. Without a log (no -wal file, or an empty
// one) every committed write is in the main file, so it can then be read as
// an unchanging file instead.
OpenResult SqlitePrefDatabase::OpenReadOnly(const std::filesystem::path& path, PrefStore& cache) {
  OpenResult result = ReadRows(path.string(), SQLITE_OPEN_READONLY, cache);
  if (result.status == OpenStatus::Ready || HasLog(path)) return result;
  cache.DeleteAll();
  return ReadRows(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, cache);
}

OpenResult SqlitePrefDatabase::ReadRows(const std::string& name, int flags, PrefStore& cache) {
  std::unique_ptr<SqlitePrefDatabase> database;
  OpenResult result = Connect(name, flags, database);
  if (result.status == OpenStatus::Ready) result = database->PrepareStatements();
  if (result.status == OpenStatus::Ready) result = database->LoadInto(cache);
  if (result.status == OpenStatus::Ready) result.database = std::move(database);
  return result;
}

OpenResult SqlitePrefDatabase::Connect(const std::string& name, int flags, std::unique_ptr<SqlitePrefDatabase>& out) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  out.reset(new SqlitePrefDatabase(raw, name));
  if (code != SQLITE_OK) return out->Fail("open", code, false);
  sqlite3_busy_handler(raw, WaitForLock, nullptr);
  return Ready();
}

// Damage is looked for on a read-only connection first: closing a writable
// one lets SQLite checkpoint or reset the log files, and damaged files must
// be set aside exactly as they were found. Only a verdict of damage counts
// here; anything else is left for the writable open to report.
OpenResult SqlitePrefDatabase::Inspect(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Ready();
  std::unique_ptr<SqlitePrefDatabase> database;
  OpenResult result = Connect(path, SQLITE_OPEN_READONLY, database);
  if (result.status == OpenStatus::Ready) result = database->CheckIntegrity();
  if (result.status == OpenStatus::Ready && database->HasPrefsTable()) {
    result = database->PrepareStatements();
  }
  return result.status == OpenStatus::Damaged ? std::move(result) : Ready();
}

OpenResult SqlitePrefDatabase::Fail(std::string_view step, int code, bool schemaStep) const {
  const int primary = code & 0xff;
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (schemaStep && primary == SQLITE_ERROR);
  std::string reason(step);
  reason += ": ";
  reason += db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  return OpenResult{damaged ? OpenStatus::Damaged : OpenStatus::Unavailable, std::move(reason), 0, nullptr};
}

OpenResult SqlitePrefDatabase::CheckIntegrity() const {
  SqliteStatement check;
  int code = SqliteStatement::Prepare(db_.get(), "PRAGMA quick_check", check);
  if (code == SQLITE_OK) code = check.Step();
  if (code != SQLITE_ROW) return Fail("integrity check", code, false);
  const std::string verdict = check.ColumnText(0);
  if (verdict != "ok") {
    return OpenResult{OpenStatus::Damaged, "integrity check: " + FirstProblem(verdict), 0, nullptr};
  }
  return Ready();
}

bool SqlitePrefDatabase::HasPrefsTable() const {
  SqliteStatement find;
  if (SqliteStatement::Prepare(db_.get(), "SELECT 1 FROM sqlite_master WHERE name = 'prefs'", find) != SQLITE_OK) {
    return false;
  }
  return find.Step() == SQLITE_ROW;
}

OpenResult SqlitePrefDatabase::CreateSchema() const {
  SqliteStatement create;
  int code = SqliteStatement::Prepare(db_.get(), kCreateTable, create);
  if (code == SQLITE_OK) code = create.Run();
  if (code != SQLITE_DONE) return Fail("schema", code, true);
  return Ready();
}

// A prefs table of another shape fails here, before anything is written.
OpenResult SqlitePrefDatabase::PrepareStatements() {
  for (auto [sql, statement] :
       {std::pair{kUpsert, &upsert_}, std::pair{kDeleteKey, &deleteKey_}, std::pair{kDeleteAll, &deleteAll_}}) {
    const int code = SqliteStatement::Prepare(db_.get(), sql, *statement);
    if (code != SQLITE_OK) return Fail("schema", code, true);
  }
  SqliteStatement select;
  const int code = SqliteStatement::Prepare(db_.get(), kSelectAll, select);
  if (code != SQLITE_OK) return Fail("schema", code, true);
  return Ready();
}

// Switching a file to WAL needs it to itself, and SQLite will not wait for
// that while the switching statement holds its own read lock: processes
// opening a new file at once fail each other. So the switch is tried again,
// as a lock is waited for.
OpenResult SqlitePrefDatabase::MakeDurable() const {
  SqliteStatement journal;
  int code = SqliteStatement::Prepare(db_.get(), "PRAGMA journal_mode=WAL", journal);
  if (code == SQLITE_OK) code = journal.Step();
  for (int attempt = 0; IsLocked(code) && WaitForLock(nullptr, attempt); ++attempt) {
    journal.Reset();
    code = journal.Step();
  }
  if (code != SQLITE_ROW) return Fail("journal mode", code, false);
  if (journal.ColumnText(0) != "wal") {
    // Still durable with a rollback journal and synchronous=FULL, only slower.
    Debug::LogWarning("Saved progress at " + path_.string() + " keeps journal mode " + journal.ColumnText(0) +
                      "; write-ahead logging is unavailable");
  }
  journal.Reset();
  SqliteStatement synchronous;
  code = SqliteStatement::Prepare(db_.get(), "PRAGMA synchronous=FULL", synchronous);
  if (code == SQLITE_OK) code = synchronous.Run();
  if (code != SQLITE_OK && code != SQLITE_DONE) return Fail("synchronous mode", code, false);
  return Ready();
}

OpenResult SqlitePrefDatabase::LoadInto(PrefStore& cache) const {
  SqliteStatement select;
  int code = SqliteStatement::Prepare(db_.get(), kSelectAll, select);
  if (code != SQLITE_OK) return Fail("load", code, true);
  int skipped = 0;
  while ((code = select.Step()) == SQLITE_ROW) {
    if (!LoadRow(select, cache)) ++skipped;
  }
  if (code != SQLITE_DONE) return Fail("load", code, true);
  OpenResult result = Ready();
  result.skippedRows = skipped;
  return result;
}

bool SqlitePrefDatabase::WriteInt(std::string_view key, int value) {
  upsert_.BindText(1, key);
  upsert_.BindInt(2, kIntKind);
  upsert_.BindInt(3, value);
  upsert_.BindNull(4);
  return Commit(upsert_);
}

bool SqlitePrefDatabase::WriteString(std::string_view key, std::string_view value) {
  upsert_.BindText(1, key);
  upsert_.BindInt(2, kStringKind);
  upsert_.BindNull(3);
  upsert_.BindText(4, value);
  return Commit(upsert_);
}

bool SqlitePrefDatabase::Delete(std::string_view key) {
  deleteKey_.BindText(1, key);
  return Commit(deleteKey_);
}

bool SqlitePrefDatabase::DeleteAll() { return Commit(deleteAll_); }

bool SqlitePrefDatabase::Checkpoint() {
  if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
    return false;
  PersistedStorage::WrittenDurably();
  return true;
}

std::string SqlitePrefDatabase::LastError() const { return sqlite3_errmsg(db_.get()); }

// Outside an explicit transaction SQLite commits each statement on its own,
// which is exactly the one-write-one-transaction rule saved progress needs.
// SQLite gives up on some locks without waiting (to avoid a deadlock, or
// while another process recovers the log), so a locked write is run again.
bool SqlitePrefDatabase::Commit(SqliteStatement& statement) {
  int code = statement.Execute();
  for (int attempt = 1; IsLocked(code) && attempt < kWriteAttempts; ++attempt) {
    code = statement.Execute();
  }
  statement.Reset();
  if (code != SQLITE_DONE) return false;
  PersistedStorage::WrittenDurably();
  return true;
}

}  // namespace engine
