// The persistent key-value store the player's progress lives in: a flat map from key
// to one 32-bit integer, one float or one text. A set is durable when it returns.
// A get of an absent key returns the caller's default and never writes it back.
//
// Each key has the type of its last set. A get asking for another type (an integer
// key read as text, say) is treated like an absent key: the caller's default, plus one
// warning per key in the debug log. Integers and floats are not converted into each
// other either: the game fixes one type per key, so a mismatch is a bug or a damaged
// save, and silently guessing would hide it. A set of another type replaces the value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ds {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t default_value) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual float GetFloat(std::string_view key, float default_value) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view default_value) const = 0;
  std::string GetString(std::string_view key) const { return GetString(key, ""); }
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // For scripts and QA: every key with its type ("int", "float", "text") and value text,
  // sorted by key.
  struct Entry {
    std::string key;
    std::string type;
    std::string value;
  };
  virtual std::vector<Entry> Entries() const = 0;

  static KeyValueStore& Fallback();  // an in-memory store (nothing is kept)
};

}  // namespace ds
