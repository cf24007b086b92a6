// The remote-configuration side of the publisher services client: a map from key to
// value text, as the publisher's server hands it over. Reads never fail: an absent key,
// or a text that does not parse as the asked type, gives the caller's default.
// Numeric and boolean reads are one lookup and one parse, with no heap allocation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

  static RemoteConfig& Fallback();  // empty: every read gives its default
};

}  // namespace ds
