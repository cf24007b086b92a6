// Lets a component tell scripts and the debug overlay the state of its fields.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math.h"

namespace ds {

class Inspector {
 public:
  virtual ~Inspector() = default;
  virtual void Field(std::string_view name, bool value) = 0;
  virtual void Field(std::string_view name, int64_t value) = 0;
  virtual void Field(std::string_view name, double value) = 0;
  virtual void Field(std::string_view name, std::string_view value) = 0;
  void Field(std::string_view name, int value) { Field(name, static_cast<int64_t>(value)); }
  void Field(std::string_view name, float value) { Field(name, static_cast<double>(value)); }
  void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
  virtual void Field(std::string_view name, Vec3 value) = 0;
};

}  // namespace ds
