// The fixed key names of the player's save. The set of keys is the save format: renaming
// one loses that part of every player's progress, misspellings included.
#pragma once

#include <string>
#include <string_view>

struct PrefsKeyHolder {
  // progress
  static constexpr std::string_view SessionCount = "session_count";
  static constexpr std::string_view InterShowed = "inter_showed";
  static constexpr std::string_view LastPlayedLevelNoPrefName = "LastPlayedLevelNo";
  static constexpr std::string_view UserMoney = "UserMoney";
  static constexpr std::string_view LastLogin = "Last_Login";
  // upgrade items
  static constexpr std::string_view DrillValue = "PrefsDrillValue";
  static constexpr std::string_view CoolorSytem = "PrefsCoolorSytem";
  static constexpr std::string_view CoolorSytemValue = "PrefsCoolorSytemValue";
  static constexpr std::string_view FuelValue = "PrefsFuelValue";
  static constexpr std::string_view OfflineEarnings = "PrefsOfflineEarnings";
  static constexpr std::string_view Drill = "PrefsDrill";
  // settings
  static constexpr std::string_view MusicOn = "MusicOn";
  static constexpr std::string_view SoundEffectOn = "SoundEffectOn";
  static constexpr std::string_view Vibrations = "Vibrations";
  // tutorial and rating
  static constexpr std::string_view PlayedBefore = "PlayedBefore";
  static constexpr std::string_view RateResult = "RateResult";
  static constexpr std::string_view ShowRateUs = "ShowRateUs";
  static constexpr std::string_view StarPoint = "StarPoint";
  // idle world (the *stems* get a number appended, see WithNumber)
  static constexpr std::string_view MapOfflineEarningsDate = "MapOfflineEarningsDate";
  static constexpr std::string_view MapOfflineEarningsTotal = "MapOfflineEarningsTotal";
  static constexpr std::string_view RefineryOfflinEearningsDate = "RefineryOfflinEearningsDate";
  static constexpr std::string_view LastSelectedRefineryArea = "LastSelectedRefineryArea";
  static constexpr std::string_view WorldMapOpenAreaCount = "WorldMapOpenAreaCount";
  static constexpr std::string_view OpenNewAreaLevelNoPrefs = "OpenNewAreaLevelNoPrefs";

  // A key built at run time: the stem followed by the number in decimal, no separator
  // ("MapOfflineEarningsDate" + 3 -> "MapOfflineEarningsDate3").
  static std::string WithNumber(std::string_view stem, int number) {
    std::string key(stem);
    key += std::to_string(number);
    return key;
  }
};
