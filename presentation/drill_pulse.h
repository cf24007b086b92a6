// Which vibration the turning drill asks for, as a plain rule over the drill's state.
#pragma once

enum class DrillPulse {
  None,   // session over, slider released or vibration off: wait for all three to change
  Grind,  // inside a rock or gold piece: harsh, fast pulses
  Soft,   // ordinary ground: light, slower pulses
};

struct DrillPulseInput {
  bool sessionFinished = true;
  float sliderValue = 0;
  bool vibrationsOn = false;
  bool rock = false;
};

constexpr DrillPulse ChooseDrillPulse(const DrillPulseInput& in) {
  if (in.sessionFinished || !(in.sliderValue > 0) || !in.vibrationsOn) return DrillPulse::None;
  return in.rock ? DrillPulse::Grind : DrillPulse::Soft;
}

// Real seconds between two pulses of a train.
inline constexpr float kGrindPulseInterval = 0.05f;
inline constexpr float kSoftPulseInterval = 0.1f;
