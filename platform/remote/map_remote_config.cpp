/*
 * Answers typed configuration lookups from a map in memory, with an optional database that keeps
 * the values between runs. The constructor loads the saved rows, and after that only SetValue and
 * ReplaceAll touch the database. Values are held as text and parsed on each typed read, so a bad
 * value is noticed when it is read, not when it is stored.
 */
#include "platform/remote/map_remote_config.h"

#include "platform/log.h"
#include "platform/remote/value_parse.h"
#include "platform/store/save_database.h"

namespace ds {

MapRemoteConfig::MapRemoteConfig(std::shared_ptr<SaveDatabase> db) : db_(std::move(db)) {
  if (!db_) return;
  SqlStatement select(*db_, "SELECT key, value FROM remote_config");
  while (select.NextRow()) values_.insert_or_assign(select.ColumnText(0), select.ColumnText(1));
  if (!values_.empty()) log::Info("tuning: {} values kept from the last time they were received", values_.size());
}

const std::string* MapRemoteConfig::Find(std::string_view key) const {
  auto it = values_.find(key);  // heterogeneous: no std::string is built for the lookup
  return it == values_.end() ? nullptr : &it->second;
}

std::string MapRemoteConfig::GetString(std::string_view key, std::string_view default_value) const {
  const std::string* v = Find(key);
  return v ? *v : std::string(default_value);
}

template <class T>
T MapRemoteConfig::Parsed(std::string_view key, const std::string& text, std::optional<T> parsed, T default_value,
                          std::string_view type) const {
  if (parsed) return *parsed;
  // Only the failure path may allocate: the happy path stays one lookup and one parse.
  auto it = reported_.find(key);
  // Remembers the last bad text for each key, so repeated reads of "abc" warn once, while a change
  // to another invalid text warns again.
  if (it == reported_.end() || it->second != text) {
    reported_.insert_or_assign(std::string(key), text);
    log::Warn("tuning: \"{}\" = \"{}\" is not a valid {}; using the default {}", key, text, type, default_value);
  }
  return default_value;
}

// A missing key gives the default silently; a value that is present but does not parse gives it
// with a warning. GetFloat and GetBool work the same way.
int32_t MapRemoteConfig::GetInt(std::string_view key, int32_t default_value) const {
  const std::string* v = Find(key);
  return v ? Parsed(key, *v, remote::ParseInt(*v), default_value, "integer") : default_value;
}

float MapRemoteConfig::GetFloat(std::string_view key, float default_value) const {
  const std::string* v = Find(key);
  return v ? Parsed(key, *v, remote::ParseFloat(*v), default_value, "number") : default_value;
}

bool MapRemoteConfig::GetBool(std::string_view key, bool default_value) const {
  const std::string* v = Find(key);
  return v ? Parsed(key, *v, remote::ParseBool(*v), default_value, "bool (true/false)") : default_value;
}

void MapRemoteConfig::SetValue(std::string_view key, std::string_view value_text) {
  // Memory is updated first, so the new value applies for this run even if the write below fails.
  values_.insert_or_assign(std::string(key), std::string(value_text));
  if (!db_) return;
  SqlStatement upsert(*db_, "INSERT OR REPLACE INTO remote_config(key, value) VALUES(?1, ?2)");
  if (!upsert.Bind(1, key).Bind(2, value_text).Run()) log::Error("tuning: could not keep \"{}\" in the save file", key);
}

// Keys absent from the new set disappear, from memory at once and from the table through
// PersistAll.
void MapRemoteConfig::ReplaceAll(const Values& values) {
  values_.clear();
  for (const auto& [key, value] : values) values_.insert_or_assign(key, value);
  PersistAll();
}

void MapRemoteConfig::PersistAll() {
  if (!db_) return;
  // One transaction, so a kill half-way leaves the previous set, not a mix.
  bool ok = db_->Execute("BEGIN IMMEDIATE") && db_->Execute("DELETE FROM remote_config");
  if (ok) {
    SqlStatement insert(*db_, "INSERT INTO remote_config(key, value) VALUES(?1, ?2)");
    for (const auto& [key, value] : values_)
      if (!(ok = insert.Bind(1, std::string_view(key)).Bind(2, std::string_view(value)).Run())) break;
  }
  // A successful ROLLBACK returns true as well, so ok is checked separately to get the failure
  // logged. The map keeps the new values either way.
  if (!db_->Execute(ok ? "COMMIT" : "ROLLBACK") || !ok) log::Error("tuning: could not keep the received values in the save file");
}

RemoteConfig::Values MapRemoteConfig::AllValues() const { return Values(values_.begin(), values_.end()); }

RemoteConfig& RemoteConfig::Fallback() {
  // Has no database: it starts empty, so getters return the caller's default, and values set on it
  // last only as long as the process.
  static MapRemoteConfig config;
  return config;
}

}  // namespace ds
