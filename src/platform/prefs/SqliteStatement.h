#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement. Values only ever reach SQL through Bind*, never by
// splicing text into the statement, because keys come from outside input.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Returns an SQLite result code; on success `out` holds the statement.
  static int Prepare(sqlite3* db, std::string_view sql, SqliteStatement& out);

  // Parameters count from 1. A failed bind is reported by the next Step.
  void BindInt(int index, std::int64_t value);
  void BindText(int index, std::string_view text);
  void BindNull(int index);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Steps to the end, then resets and clears the bindings; SQLITE_DONE on success.
  int Run();
  // Steps to the end and rewinds, keeping the bindings for another run.
  int Execute();
  void Reset();

  // Columns count from 0 and are valid until the next Step or Reset.
  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  std::string ColumnText(int column) const;

 private:
  void NoteBind(int code);

  sqlite3_stmt* stmt_ = nullptr;
  int bindError_ = 0;
};

}  // namespace engine
