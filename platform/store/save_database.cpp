/*
 * Opens the save file and wraps SQLite statements in plain C++ types and bools. An opening attempt
 * checks readability, integrity and table layout; a damaged verdict moves the file away and allows
 * one more attempt, while other failures leave it in place and yield null. SqlStatement then
 * carries the traffic: bind, step with NextRow or Run, read columns, reset before reuse. A failed
 * prepare leaves a null statement that the bind and run calls tolerate, so callers can chain and
 * check the final result.
 */
#include "platform/store/save_database.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/log.h"

namespace ds {
namespace {

namespace fs = std::filesystem;

// The whole save format. Kept as plain as possible so the sqlite3 CLI is enough to read it.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
    "CREATE TABLE IF NOT EXISTS remote_config(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS event_outbox(id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, "
    "name TEXT NOT NULL, level INTEGER NOT NULL, params TEXT NOT NULL, logged_at TEXT NOT NULL)",
};
// A database that has tables of these names with other columns is someone else's file.
constexpr const char* kSchemaProbes[] = {
    "SELECT key, type, value FROM prefs LIMIT 0",
    "SELECT key, value FROM remote_config LIMIT 0",
    "SELECT id, kind, name, level, params, logged_at FROM event_outbox LIMIT 0",
};

// Damaged lets Open rename the file and retry; Unavailable means the file may be fine but cannot
// be used now, so it is left untouched.
enum class OpenOutcome { Ok, Damaged, Unavailable };

struct Attempt {
  OpenOutcome outcome = OpenOutcome::Unavailable;
  sqlite3* db = nullptr;
  std::string why;
};

// The low byte is the primary code, the rest is extended detail: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, SQLITE_CORRUPT.
bool IsDamageCode(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// SQLite can hand back a handle even when opening fails, so it is closed here. Callers copy the
// error message first, because it belongs to the connection.
Attempt Fail(sqlite3* db, OpenOutcome outcome, std::string why) {
  if (db) sqlite3_close(db);
  return {outcome, nullptr, std::move(why)};
}

// Steps once, so a row and a plain finish both count as success and later rows are not read. The
// caller needs rc_out to tell damage from a lock.
bool RunSimple(sqlite3* db, const char* sql, int* rc_out, std::string* first_value) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      if (first_value) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        *first_value = text ? reinterpret_cast<const char*>(text) : "";
      }
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  *rc_out = rc;
  return rc == SQLITE_OK;
}

Attempt TryOpen(const std::string& path) {
  std::error_code ec;
  // Recorded before opening, because SQLITE_OPEN_CREATE may create the file and hide whether it
  // was there.
  const bool existed = fs::exists(path, ec);
  // A directory (a mistyped --save) or a device is never ours to rename.
  if (existed && !fs::is_regular_file(path, ec)) return Fail(nullptr, OpenOutcome::Unavailable, "not a regular file");
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // An existing file we cannot open is set aside; a missing one we cannot create is not ours to move.
    return Fail(db, existed ? OpenOutcome::Damaged : OpenOutcome::Unavailable, "cannot open: " + why);
  }
  sqlite3_busy_timeout(db, 2000);
  if (sqlite3_db_readonly(db, "main") == 1)
    return Fail(db, OpenOutcome::Unavailable, "the file is read-only");

  std::string check;
  // Opening is lazy, so a file that is not a database usually shows itself here, at the first real
  // read, as SQLITE_NOTADB.
  if (!RunSimple(db, "PRAGMA quick_check", &rc, &check)) {
    std::string why = sqlite3_errmsg(db);
    // Locked by another running copy of the game: leave it alone.
    return Fail(db, IsDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Unavailable, "integrity check failed: " + why);
  }
  if (check != "ok") return Fail(db, OpenOutcome::Damaged, "integrity check reports: " + check);

  std::string mode;
  RunSimple(db, "PRAGMA journal_mode=WAL", &rc, &mode);
  if (rc != SQLITE_OK || mode != "wal") log::Warn("save: WAL journal unavailable ({}), using {}", sqlite3_errmsg(db), mode);
  // WAL + NORMAL: a commit is in the journal file before the call returns, so a killed
  // process loses nothing, without an fsync per coin collected.
  RunSimple(db, "PRAGMA synchronous=NORMAL", &rc, nullptr);

  for (const char* sql : kSchema)
    if (!RunSimple(db, sql, &rc, nullptr)) {
      std::string why = sqlite3_errmsg(db);
      // SQLITE_ERROR means the SQL clashes with what the file already holds, so it counts as
      // damage; a lock or a full disk does not.
      return Fail(db, IsDamageCode(rc) || rc == SQLITE_ERROR ? OpenOutcome::Damaged : OpenOutcome::Unavailable,
                  "cannot create tables: " + why);
    }
  for (const char* sql : kSchemaProbes) {
    sqlite3_stmt* stmt = nullptr;
    // Preparing alone resolves the column names, so a prefs table without a type column fails here
    // with nothing run. Extra columns pass.
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) return Fail(db, OpenOutcome::Damaged, std::string("unexpected tables: ") + sqlite3_errmsg(db));
  }
  return {OpenOutcome::Ok, db, {}};
}

std::string Timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Renames the file (and its journal siblings) out of the way. Never deletes anything.
std::string MoveAside(const std::string& path) {
  std::string base = path + ".damaged-" + Timestamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    log::Error("save: cannot move the damaged file {} aside: {}", path, ec.message());
    return {};
  }
  // The siblings keep matching names, and a leftover WAL must not sit beside the fresh database.
  // Fail has already closed the connection at this point.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::error_code sibling_ec;
    if (fs::exists(path + suffix, sibling_ec)) fs::rename(path + suffix, target + suffix, sibling_ec);
  }
  return target;
}

}  // namespace

std::shared_ptr<SaveDatabase> SaveDatabase::Open(const std::string& path) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  Attempt first = TryOpen(path);
  std::string moved_to;
  if (first.outcome == OpenOutcome::Damaged) {
    moved_to = MoveAside(path);
    if (moved_to.empty()) {
      log::Error("save: {} is unusable ({}); progress of this session is kept in memory only", path, first.why);
      return nullptr;
    }
    log::Error("save: {} was unusable ({}); moved it to {} and started with an empty save", path, first.why, moved_to);
    // One retry only: if the fresh file also fails, whatever the verdict, the session runs without
    // a database.
    first = TryOpen(path);
  }
  if (first.outcome != OpenOutcome::Ok) {
    log::Error("save: cannot use {} ({}); progress of this session is kept in memory only", path, first.why);
    return nullptr;
  }
  std::shared_ptr<SaveDatabase> db(new SaveDatabase(first.db, path));
  db->moved_aside_path_ = moved_to;
  return db;
}

// Statements must be destroyed first: sqlite3_close refuses with SQLITE_BUSY while one is
// unfinalized.
SaveDatabase::~SaveDatabase() { sqlite3_close(db_); }

bool SaveDatabase::Execute(std::string_view sql) {
  SqlStatement statement(*this, sql);
  return statement.ok() && statement.Run();
}

std::string SaveDatabase::LastError() const { return sqlite3_errmsg(db_); }

SqlStatement::SqlStatement(const SaveDatabase& db, std::string_view sql) : db_(db) {
  int rc = sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    log::Error("save: cannot prepare \"{}\": {}", sql, db.LastError());
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
  if (stmt_) sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, double value) {
  if (stmt_) sqlite3_bind_double(stmt_, index, value);
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT: the caller's text may not outlive the step.
  if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

// A false result ends the loop: stepping again after SQLITE_DONE would run the statement anew,
// while failed_ blocks further steps until Reset.
bool SqlStatement::NextRow() {
  if (!stmt_ || failed_) return false;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    failed_ = true;
    log::Error("save: statement failed: {}", db_.LastError());
  }
  return false;
}

bool SqlStatement::Run() {
  if (!stmt_) return false;
  while (NextRow()) {
  }
  // Read before Reset, which clears failed_.
  bool ok = !failed_;
  Reset();
  return ok;
}

void SqlStatement::Reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // A reset alone keeps the old bindings; clearing them makes an unbound parameter NULL next time.
  sqlite3_clear_bindings(stmt_);
  failed_ = false;
}

// Columns count from 0, unlike parameters, and hold a value only after NextRow returned true.
bool SqlStatement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
int64_t SqlStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqlStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
std::string SqlStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // Asked after the text call, which may convert the value; using the size keeps embedded zero
  // bytes.
  int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

// Ask before reading the value, since a conversion can leave the reported type undefined.
std::string_view SqlStatement::ColumnTypeName(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return "integer";
    case SQLITE_FLOAT: return "real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "blob";
    default: return "null";
  }
}

}  // namespace ds
