// The remote-configuration side of the publisher services client: a map from key to
// value text, as the publisher's server hands it over. Reads never fail: an absent key,
// or a text that does not parse as the asked type, gives the caller's default.
// Numeric and boolean reads are one lookup and one parse, with no heap allocation.
//
// Parsing (see platform/remote/value_parse.h): integers are decimal, 32-bit, with
// optional white space around them and an optional sign; floats are decimal numbers
// (finite); booleans are "true" or "false" in any letter case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ds {

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual std::string GetString(std::string_view key, std::string_view default_value) const = 0;
  virtual int32_t GetInt(std::string_view key, int32_t default_value) const = 0;
  virtual float GetFloat(std::string_view key, float default_value) const = 0;
  virtual bool GetBool(std::string_view key, bool default_value) const = 0;

  // Values arriving from the server (or a tuning file, or a script's `tune`).
  virtual void SetValue(std::string_view key, std::string_view value_text) = 0;
  // A complete set of values received at once (a fetch, a tuning file): keys not in
  // it go back to their defaults.
  using Values = std::vector<std::pair<std::string, std::string>>;
  virtual void ReplaceAll(const Values& values) = 0;
  // Every value held, sorted by key (scripts, QA).
  virtual Values AllValues() const = 0;

  static RemoteConfig& Fallback();  // in memory, empty at start: every read gives its default
};

}  // namespace ds
