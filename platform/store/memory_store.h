// A key-value store held in memory only: the fallback when no save file is open, and the
// cache in front of the SQLite store (reads never touch the disk).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/key_value_store.h"

namespace ds {

class MemoryStore : public KeyValueStore {
 public:
  enum class Type { Int, Float, Text };
  struct Value {
    Type type = Type::Int;
    int32_t int_value = 0;
    float float_value = 0;
    std::string text_value;
  };

  int32_t GetInt(std::string_view key, int32_t default_value) const override;
  void SetInt(std::string_view key, int32_t value) override;
  float GetFloat(std::string_view key, float default_value) const override;
  void SetFloat(std::string_view key, float value) override;
  using KeyValueStore::GetString;
  std::string GetString(std::string_view key, std::string_view default_value) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<Entry> Entries() const override;

  static std::string_view TypeName(Type type);

 protected:
  // Puts a value in memory without persisting it (loading a save file).
  void Put(std::string key, Value value);

 private:
  const Value* Find(std::string_view key, Type wanted) const;

  std::map<std::string, Value, std::less<>> values_;
  mutable std::set<std::string, std::less<>> warned_keys_;  // one type-mismatch warning per key
};

}  // namespace ds
