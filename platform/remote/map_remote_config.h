// The remote configuration we run: values kept in a map, optionally mirrored into the
// save file (table `remote_config(key TEXT PRIMARY KEY, value TEXT NOT NULL)`) so the
// last values received still apply on a launch without a connection or tuning file.
// That table is the service's own: the player store's DeleteAll does not touch it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/remote_config.h"

namespace ds {

class SaveDatabase;

class MapRemoteConfig final : public RemoteConfig {
 public:
  MapRemoteConfig() = default;
  // Loads the values kept in the save file and keeps them there from now on.
  explicit MapRemoteConfig(std::shared_ptr<SaveDatabase> db);

  std::string GetString(std::string_view key, std::string_view default_value) const override;
  int32_t GetInt(std::string_view key, int32_t default_value) const override;
  float GetFloat(std::string_view key, float default_value) const override;
  bool GetBool(std::string_view key, bool default_value) const override;
  void SetValue(std::string_view key, std::string_view value_text) override;
  void ReplaceAll(const Values& values) override;
  Values AllValues() const override;

 private:
  const std::string* Find(std::string_view key) const;
  template <class T>
  T Parsed(std::string_view key, const std::string& text, std::optional<T> parsed, T default_value,
           std::string_view type) const;
  void PersistAll();

  std::map<std::string, std::string, std::less<>> values_;
  // key -> the unparsable text already reported, so a per-step reader warns once, not every step
  mutable std::map<std::string, std::string, std::less<>> reported_;
  std::shared_ptr<SaveDatabase> db_;
};

}  // namespace ds
