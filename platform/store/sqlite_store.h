// The player's store kept in the save file (table `prefs`):
//   CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
// type is "int", "float" or "text"; value an INTEGER, REAL or TEXT accordingly.
// The whole table is read into memory on open, so gets never touch the disk and a
// numeric get allocates nothing; every set writes through before it returns.
#pragma once

#include <memory>
#include <string>

#include "platform/store/memory_store.h"
#include "platform/store/save_database.h"

namespace ds {

class SqliteStore final : public MemoryStore {
 public:
  explicit SqliteStore(std::shared_ptr<SaveDatabase> db);
  ~SqliteStore() override;

  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  const std::shared_ptr<SaveDatabase>& database() const { return db_; }

 private:
  void Load();
  void Committed(bool ok, std::string_view key);

  std::shared_ptr<SaveDatabase> db_;
  std::unique_ptr<SqlStatement> upsert_;
};

// $XDG_DATA_HOME/deepshaft/save.db, else ~/.local/share/deepshaft/save.db
// (else ./deepshaft-save.db when neither HOME nor XDG_DATA_HOME is set).
std::string DefaultSavePath();

// The store for the game: the save file at `path` (DefaultSavePath() when empty). Never
// fails: without a usable file the store lives in memory, with an error in the log.
std::unique_ptr<KeyValueStore> OpenPlayerStore(const std::string& path = "");

}  // namespace ds
