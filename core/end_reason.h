// Why a drilling run ended. The numeric values are fixed: saved data and reports use them.
#pragma once

#include <cstdint>
#include <string_view>

enum class EndReason : int32_t {
  Overheat = 0,
  OutOfFuel = 1,
  LevelClear = 2,
};

constexpr std::string_view EndReasonName(EndReason reason) {
  switch (reason) {
    case EndReason::Overheat: return "Overheat";
    case EndReason::OutOfFuel: return "OutOfFuel";
    case EndReason::LevelClear: return "LevelClear";
  }
  return "Unknown";
}
