// The sound keys the game requests; the sound player's list has an entry for each.
#pragma once

#include <string_view>

namespace ds {

struct SoundClipsKeyHolder {
  static constexpr std::string_view Music = "music";
  static constexpr std::string_view DeviceWorking = "device_working";
  static constexpr std::string_view Upgrade = "upgrade";
  static constexpr std::string_view Coin = "coin";
  static constexpr std::string_view DrillBroke = "drill_broke";
  static constexpr std::string_view DrillTurning = "drill_turning";
  static constexpr std::string_view SoilDrilling = "soil_drilling";
  static constexpr std::string_view SmokeOut = "smoke_out";
  static constexpr std::string_view Alarm = "alarm";
  // played by the drill breaking through obstacles; it never had a constant here
  static constexpr std::string_view GoldPicking = "gold_picking";
};

// A data-asset type the sound set hangs off in the scenes; it carries nothing itself.
struct SO_Sounds {};

}  // namespace ds
