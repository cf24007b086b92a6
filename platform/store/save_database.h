// The save file: one SQLite database holding the player's keys, the last remote tuning
// values and the analytics outbox, each in its own table. Readable with the sqlite3 CLI:
//   sqlite3 ~/.local/share/deepshaft/save.db 'select * from prefs'
//
// Opening never fails the game: a file that is not a database or fails its integrity
// check is renamed aside (".damaged-<timestamp>", never deleted) and a fresh file takes
// its place. Only when even a fresh file cannot be created does Open return null, and
// the callers fall back to memory.
//
// Every statement autocommits, so a write is in the file (the WAL journal next to it)
// when the call returns and survives the process being killed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ds {

class SaveDatabase {
 public:
  static std::shared_ptr<SaveDatabase> Open(const std::string& path);
  ~SaveDatabase();
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  const std::string& path() const { return path_; }
  // Where a damaged file was moved to during Open (empty when nothing was moved).
  const std::string& movedAsidePath() const { return moved_aside_path_; }

  // Runs a statement without parameters (schema set-up). Logs and returns false on failure.
  bool Execute(std::string_view sql);
  sqlite3* handle() const { return db_; }
  std::string LastError() const;

 private:
  SaveDatabase(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  sqlite3* db_;
  std::string path_;
  std::string moved_aside_path_;
};

// A prepared statement with bound parameters. Values from outside (keys, texts) are only
// ever bound, never pasted into SQL text.
class SqlStatement {
 public:
  SqlStatement(const SaveDatabase& db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Parameters are numbered from 1, as in SQL.
  SqlStatement& Bind(int index, int64_t value);
  SqlStatement& Bind(int index, double value);
  SqlStatement& Bind(int index, std::string_view text);
  // Steps once: true when a row is available. Errors are logged and end the statement.
  bool NextRow();
  // Runs to completion; false (logged) on failure. Resets for the next use.
  bool Run();
  void Reset();

  bool IsNull(int column) const;
  int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;
  // "integer", "real", "text", "blob" or "null"
  std::string_view ColumnTypeName(int column) const;

 private:
  const SaveDatabase& db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
};

}  // namespace ds
