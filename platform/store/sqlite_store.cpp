/*
 * Serves reads from the inherited memory map and mirrors writes to the prefs table. Construction
 * prepares the upsert and loads the table into memory; after that a setter updates memory first,
 * then runs the statement, and a failed write is logged without undoing the memory change. The
 * free functions choose a path and open a store on it, with plain memory as the last resort.
 */
#include "platform/store/sqlite_store.h"

#include <cstdlib>
#include <limits>

#include "platform/log.h"

namespace ds {

// db must not be null; OpenPlayerStore checks before constructing.
SqliteStore::SqliteStore(std::shared_ptr<SaveDatabase> db) : db_(std::move(db)) {
  upsert_ = std::make_unique<SqlStatement>(*db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
  Load();
}

SqliteStore::~SqliteStore() = default;

// Fills the map through Put, because the overridden setters would write each row back to the
// table.
void SqliteStore::Load() {
  SqlStatement select(*db_, "SELECT key, type, value FROM prefs");
  while (select.NextRow()) {
    std::string key = select.ColumnText(0);
    std::string type = select.ColumnText(1);
    std::string_view stored = select.ColumnTypeName(2);
    Value v;
    bool fits = false;
    // Rows edited by hand may not match their declared type; such rows are skipped (and
    // left in the file) rather than guessed at.
    if (type == "int" && stored == "integer") {
      int64_t n = select.ColumnInt(2);
      // 2147483647 fits, 2147483648 does not; the narrowed value below is then dropped, not
      // stored.
      fits = n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
      v.type = Type::Int;
      v.int_value = static_cast<int32_t>(n);
    } else if (type == "float" && (stored == "real" || stored == "integer")) {
      // A hand-entered 3 has integer storage and still loads as 3.0.
      fits = true;
      v.type = Type::Float;
      v.float_value = static_cast<float>(select.ColumnDouble(2));
    } else if (type == "text" && stored == "text") {
      fits = true;
      v.type = Type::Text;
      v.text_value = select.ColumnText(2);
    }
    if (fits)
      Put(std::move(key), std::move(v));
    else
      log::Warn("store: ignoring saved key \"{}\": declared {} but holds {}", key, type, stored);
  }
}

void SqliteStore::Committed(bool ok, std::string_view key) {
  // The value stays visible in memory for this session either way.
  if (!ok) log::Error("store: could not save key \"{}\" to {}: {}", key, db_->path(), db_->LastError());
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
  MemoryStore::SetInt(key, value);
  // Run resets and clears the shared statement, so all three parameters are bound afresh. The cast
  // picks the int64_t overload, as a plain int32_t would be ambiguous with double.
  Committed(upsert_->Bind(1, key).Bind(2, std::string_view("int")).Bind(3, static_cast<int64_t>(value)).Run(), key);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
  MemoryStore::SetFloat(key, value);
  Committed(upsert_->Bind(1, key).Bind(2, std::string_view("float")).Bind(3, static_cast<double>(value)).Run(), key);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  MemoryStore::SetString(key, value);
  Committed(upsert_->Bind(1, key).Bind(2, std::string_view("text")).Bind(3, value).Run(), key);
}

void SqliteStore::DeleteKey(std::string_view key) {
  MemoryStore::DeleteKey(key);
  SqlStatement del(*db_, "DELETE FROM prefs WHERE key = ?1");
  // Deleting an absent key still counts as success.
  Committed(del.Bind(1, key).Run(), key);
}

void SqliteStore::DeleteAll() {
  MemoryStore::DeleteAll();
  // Only the player's keys: tuning values and the event outbox are not progress.
  if (!db_->Execute("DELETE FROM prefs")) log::Error("store: could not clear {}: {}", db_->path(), db_->LastError());
}

std::string DefaultSavePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative XDG paths are invalid by the base-directory rules and are ignored.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/deepshaft/save.db";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/deepshaft/save.db";
  // With neither variable usable, the save lands in the current working directory.
  return "deepshaft-save.db";
}

std::unique_ptr<KeyValueStore> OpenPlayerStore(const std::string& path) {
  std::string file = path.empty() ? DefaultSavePath() : path;
  if (auto db = SaveDatabase::Open(file)) return std::make_unique<SqliteStore>(std::move(db));
  // The result is never null: the caller gets a working store, but this one's contents end with
  // the process.
  return std::make_unique<MemoryStore>();
}

}  // namespace ds
