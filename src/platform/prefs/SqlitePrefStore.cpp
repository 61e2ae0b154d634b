#include "platform/prefs/SqlitePrefStore.h"

#include <string>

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
    cache_.DeleteAll();
    if (!SetDamagedFileAside(opened.reason)) return;
    opened = SqlitePrefDatabase::Open(path_, cache_);
  }
  if (opened.status != OpenStatus::Ready) {
    cache_.DeleteAll();
    Debug::LogError("Could not open saved progress at " + path_.string() + " (" + opened.reason +
                    "); progress will not be saved this run");
    return;
  }
  if (opened.skippedRows > 0) {
    Debug::LogWarning("Saved progress at " + path_.string() + ": ignored " +
                      std::to_string(opened.skippedRows) + " entries without a usable value");
  }
  database_ = std::move(opened.database);
}

bool SqlitePrefStore::SetDamagedFileAside(const std::string& reason) {
  std::string error;
  const auto aside = SetAsideDamagedDatabase(path_, error);
  if (!aside) {
    Debug::LogError("Saved progress at " + path_.string() + " is damaged (" + reason + ") and " +
                    error + "; playing from defaults, progress will not be saved this run");
    return false;
  }
  Debug::LogError("Saved progress at " + path_.string() + " was damaged (" + reason +
                  "); moved it to " + aside->string() + " and started from defaults");
  return true;
}

int SqlitePrefStore::GetInt(std::string_view key, int defaultValue) const {
  return cache_.GetInt(key, defaultValue);
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return cache_.GetString(key, defaultValue);
}

bool SqlitePrefStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void SqlitePrefStore::SetInt(std::string_view key, int value) {
  cache_.SetInt(key, value);
  if (database_ && !database_->WriteInt(key, value))
    ReportFailedWrite("save preference " + Quoted(key));
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
  cache_.SetString(key, value);
  if (database_ && !database_->WriteString(key, value))
    ReportFailedWrite("save preference " + Quoted(key));
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  if (database_ && !database_->Delete(key)) ReportFailedWrite("delete preference " + Quoted(key));
}

void SqlitePrefStore::DeleteAll() {
  cache_.DeleteAll();
  if (database_ && !database_->DeleteAll()) ReportFailedWrite("delete every preference");
}

void SqlitePrefStore::Save() {
  if (database_ && !database_->Checkpoint()) {
    Debug::LogError("Could not checkpoint saved progress at " + path_.string() + ": " +
                    database_->LastError());
  }
}

void SqlitePrefStore::ReportFailedWrite(const std::string& action) const {
  Debug::LogError("Could not " + action + " in " + path_.string() + ": " + database_->LastError() +
                  "; the change holds for this run only");
}

}  // namespace engine
