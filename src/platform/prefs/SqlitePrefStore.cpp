/*
 * Serves preferences from an in-memory cache and writes each change through to a SQLite file.
 * Connect fills the cache from the file, and reads then touch the cache alone. A write changes the
 * cache first, then checks that the file is still in place, then commits to the database, and
 * Written turns the outcome into the return value and a log line. That order matters: a file that
 * was removed is rebuilt from the cache, which must already hold the new change. Without a usable
 * database the cache still serves the whole run.
 */
#include "platform/prefs/SqlitePrefStore.h"

#include <sys/stat.h>

#include <string>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/prefs/DamagedDatabase.h"
#include "platform/prefs/SqlitePrefDatabase.h"

namespace engine {

using OpenStatus = SqlitePrefDatabase::OpenStatus;

namespace {
std::string Quoted(std::string_view key) {
  std::string quoted;
  quoted.reserve(key.size() + 2);
  quoted += '"';
  quoted += key;
  quoted += '"';
  return quoted;
}
}  // namespace

// A failed open still yields a store; it then works from the cache alone and its writes return
// false.
std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::filesystem::path& path) {
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path));
  store->Connect();
  return store;
}

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path) : path_(std::move(path)) {}

SqlitePrefStore::~SqlitePrefStore() = default;

void SqlitePrefStore::Connect() {
  auto opened = SqlitePrefDatabase::Open(path_, cache_);
  if (opened.status == OpenStatus::Damaged) {
    // The failed open may have copied some rows before it met the damage. They must go both for
    // playing from defaults and for the second Open, which adds to the cache without emptying it
    // first.
    cache_.DeleteAll();
    if (!SetDamagedFileAside(opened.reason)) return;
    // With the damaged file moved away this creates a new one. There is a single retry: a second
    // verdict of damage falls into the branch below like any other failure.
    opened = SqlitePrefDatabase::Open(path_, cache_);
  }
  if (opened.status != OpenStatus::Ready) {
    cache_.DeleteAll();
    Debug::LogError("Could not open saved progress at " + path_.string() + " (" + opened.reason +
                    "); progress will not be saved this run");
    return;
  }
  if (opened.readOnly) {
    Debug::LogError("Saved progress at " + path_.string() + " cannot be written (" + opened.reason +
                    "); loaded it read-only, progress will not be saved this run");
  }
  if (opened.skippedRows > 0) {
    Debug::LogWarning("Saved progress at " + path_.string() + ": ignored " + std::to_string(opened.skippedRows) +
                      " entries without a usable value");
  }
  database_ = std::move(opened.database);
  readOnly_ = opened.readOnly;
  // Done after the open because the file may only just have been created by it.
  RememberFile();
}

void SqlitePrefStore::RememberFile() {
  struct stat file {};
  if (::stat(path_.c_str(), &file) != 0) return;
  device_ = file.st_dev;
  inode_ = file.st_ino;
}

// Device and inode are compared as well as existence, because a different file put at the same
// path is not the one the connection has open: writes would go on reaching the old, unlinked file
// and be lost with it.
bool SqlitePrefStore::FileIsStillThere() const {
  struct stat file {};
  return ::stat(path_.c_str(), &file) == 0 && file.st_dev == device_ && file.st_ino == inode_;
}

// One stat per write: cheap next to the commit's fsync.
void SqlitePrefStore::ReconnectIfRemoved() {
  if (!IsPersistent() || FileIsStillThere()) return;
  // Drops the connection to the removed file before a new one is opened at the same path. If the
  // reopening fails, database_ stays null and the setters' null check makes later writes return
  // false.
  database_.reset();
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  // Rows found in a file that has since appeared at the path go into this throwaway store, so they
  // cannot overwrite the values of the current run in cache_.
  MemoryPrefStore found;
  auto opened = SqlitePrefDatabase::Open(path_, found);
  if (opened.status != OpenStatus::Ready || opened.readOnly) {
    Debug::LogError("Saved progress at " + path_.string() +
                    " was removed while the game ran and cannot be made again (" + (ec ? ec.message() : opened.reason) +
                    "); progress will not be saved this run");
    return;
  }
  database_ = std::move(opened.database);
  RememberFile();
  if (!WriteEveryValue()) {
    Debug::LogError("Saved progress at " + path_.string() +
                    " was removed while the game ran; writing it again failed: " + database_->LastError() +
                    "; the changes hold for this run only");
    return;
  }
  Debug::LogError("Saved progress at " + path_.string() +
                  " was removed while the game ran; made it again with every value of this run");
}

bool SqlitePrefStore::WriteEveryValue() {
  bool written = true;
  // The write stands left of && so that it runs even after an earlier failure. With three values
  // of which the second fails, the third is still written and the result is false.
  cache_.ForEach([&](const std::string& key, int value) { written = database_->WriteInt(key, value) && written; },
                 [&](const std::string& key, const std::string& value) {
                   written = database_->WriteString(key, value) && written;
                 });
  return written;
}

bool SqlitePrefStore::SetDamagedFileAside(const std::string& reason) {
  std::string error;
  const auto aside = SetAsideDamagedDatabase(path_, error);
  if (!aside) {
    Debug::LogError("Saved progress at " + path_.string() + " is damaged (" + reason + ") and " + error +
                    "; playing from defaults, progress will not be saved this run");
    return false;
  }
  Debug::LogError("Saved progress at " + path_.string() + " was damaged (" + reason + "); moved it to " +
                  aside->string() + " and started from defaults");
  return true;
}

int SqlitePrefStore::GetInt(std::string_view key, int defaultValue) const { return cache_.GetInt(key, defaultValue); }

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return cache_.GetString(key, defaultValue);
}

bool SqlitePrefStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

bool SqlitePrefStore::SetInt(std::string_view key, int value) {
  cache_.SetInt(key, value);
  ReconnectIfRemoved();
  // After a rebuild this value has already been written once from the cache; writing it again
  // merely replaces the row with the same content.
  return Written(database_ && database_->WriteInt(key, value), "save preference " + Quoted(key));
}

bool SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
  cache_.SetString(key, value);
  ReconnectIfRemoved();
  return Written(database_ && database_->WriteString(key, value), "save preference " + Quoted(key));
}

bool SqlitePrefStore::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  ReconnectIfRemoved();
  return Written(database_ && database_->Delete(key), "delete preference " + Quoted(key));
}

bool SqlitePrefStore::DeleteAll() {
  cache_.DeleteAll();
  ReconnectIfRemoved();
  return Written(database_ && database_->DeleteAll(), "delete every preference");
}

bool SqlitePrefStore::Save() {
  if (!IsPersistent()) return false;
  if (database_->Checkpoint()) return true;
  Debug::LogError("Could not checkpoint saved progress at " + path_.string() + ": " + database_->LastError());
  return false;
}

// Without a writable file the refusal was announced once at open; a write
// that fails on a writable one is news.
bool SqlitePrefStore::Written(bool committed, const std::string& action) const {
  if (committed) return true;
  if (IsPersistent()) {
    Debug::LogError("Could not " + action + " in " + path_.string() + ": " + database_->LastError() +
                    "; the change holds for this run only");
  }
  return false;
}

}  // namespace engine
