// Where a change of the money balance comes from. The name of the value is what the
// currency transaction report carries, so the names must stay exactly as they are.
#pragma once

#include <cstdint>
#include <string_view>

enum class MoneySource : int32_t {
  SpendForDrill = 0,
  SpendForCooler = 1,
  SpendForFuel = 2,
  EarnFromRocks = 3,
  EarnFromPlay = 4,
  EarnFromAdRewarded = 5,
  Unknown = 6,
  OfflineEarning = 7,
  OfflineEarningWithAdRewarded = 8,
  MapEarning = 9,
  CreativePopUp = 10,
  RefineryOfflineEarning = 11,
  OilPumpMechanicEarning = 12,
  WorldMapAreaUnlocked = 13,
};

constexpr std::string_view MoneySourceName(MoneySource source) {
  switch (source) {
    case MoneySource::SpendForDrill: return "SpendForDrill";
    case MoneySource::SpendForCooler: return "SpendForCooler";
    case MoneySource::SpendForFuel: return "SpendForFuel";
    case MoneySource::EarnFromRocks: return "EarnFromRocks";
    case MoneySource::EarnFromPlay: return "EarnFromPlay";
    case MoneySource::EarnFromAdRewarded: return "EarnFromAdRewarded";
    case MoneySource::Unknown: return "Unknown";
    case MoneySource::OfflineEarning: return "OfflineEarning";
    case MoneySource::OfflineEarningWithAdRewarded: return "OfflineEarningWithAdRewarded";
    case MoneySource::MapEarning: return "MapEarning";
    case MoneySource::CreativePopUp: return "CreativePopUp";
    case MoneySource::RefineryOfflineEarning: return "RefineryOfflineEarning";
    case MoneySource::OilPumpMechanicEarning: return "OilPumpMechanicEarning";
    case MoneySource::WorldMapAreaUnlocked: return "WorldMapAreaUnlocked";
  }
  // A value outside the table (a bad cast) still reports something readable.
  return "Unknown";
}
