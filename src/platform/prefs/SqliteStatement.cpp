/*
 * Owns one sqlite3_stmt and takes it from Prepare through binding, stepping and column reads to
 * finalization. Bind calls return nothing: the first failure is kept in bindError_ and comes back
 * from Step, before SQLite is asked to run anything. That error lasts until Reset, so Run clears
 * it and Execute does not.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

// The source is left with null, which sqlite3_finalize ignores, so each handle is finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), bindError_(other.bindError_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    bindError_ = other.bindError_;
  }
  return *this;
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql, SqliteStatement& out) {
  sqlite3_stmt* stmt = nullptr;
  const int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return code;
  }
  // Assigning an empty statement finalizes whatever `out` held and drops its old bind error. A
  // failed prepare has already returned, leaving `out` untouched.
  out = SqliteStatement();
  out.stmt_ = stmt;
  return SQLITE_OK;
}

void SqliteStatement::BindInt(int index, std::int64_t value) { NoteBind(sqlite3_bind_int64(stmt_, index, value)); }

void SqliteStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT: the caller's buffer may be gone before the statement runs.
  NoteBind(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::BindNull(int index) { NoteBind(sqlite3_bind_null(stmt_, index)); }

int SqliteStatement::Step() {
  if (bindError_ != SQLITE_OK) return bindError_;
  return sqlite3_step(stmt_);
}

int SqliteStatement::Run() {
  const int code = Execute();
  Reset();
  return code;
}

int SqliteStatement::Execute() {
  int code = Step();
  while (code == SQLITE_ROW) code = Step();
  sqlite3_reset(stmt_);
  return code;
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  bindError_ = SQLITE_OK;
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its byte count because the fetch may convert the value to UTF-8 and
  // change its length.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

void SqliteStatement::NoteBind(int code) {
  if (bindError_ == SQLITE_OK) bindError_ = code;
}

}  // namespace engine
