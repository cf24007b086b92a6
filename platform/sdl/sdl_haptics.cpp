#include "platform/sdl/sdl_haptics.h"

#include <algorithm>

#include "platform/log.h"

namespace ds {

SdlHaptics::~SdlHaptics() {
  if (controller_) SDL_GameControllerClose(controller_);
}

std::vector<SdlHaptics::Pulse> SdlHaptics::PulsesFor(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact: return {{0x2800, 0x1800, 25, 0}};
    case HapticPattern::MediumImpact: return {{0x5000, 0x3800, 45, 0}};
    case HapticPattern::Success: return {{0x3000, 0x4000, 60, 0}, {0x5000, 0x6000, 90, 130}};
    case HapticPattern::Warning: return {{0x7000, 0x4000, 90, 0}, {0x7000, 0x4000, 90, 170}};
    case HapticPattern::Failure:
      return {{0x9000, 0x6000, 70, 0}, {0x9000, 0x6000, 70, 110}, {0xb000, 0x8000, 140, 110}};
  }
  return {};
}

void SdlHaptics::OpenFirstController() {
  if (controller_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) {
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) {
        log::Info("Vibration on controller {}", SDL_GameControllerName(controller_));
        return;
      }
    }
}

void SdlHaptics::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    OpenFirstController();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_) {
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller_);
    if (joystick && SDL_JoystickInstanceID(joystick) == event.cdevice.which) {
      SDL_GameControllerClose(controller_);
      controller_ = nullptr;
      pending_.clear();
      OpenFirstController();
    }
  }
}

void SdlHaptics::Play(HapticPattern pattern) {
  if (!controller_) OpenFirstController();
  if (!controller_) return;
  Uint64 at = SDL_GetTicks64();
  for (const Pulse& p : PulsesFor(pattern)) {
    at += p.delayMs;
    pending_.push_back({at, p});
  }
  Tick(SDL_GetTicks64());
}

void SdlHaptics::Tick(Uint64 now_ms) {
  if (!controller_) return;
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].at <= now_ms) {
      const Pulse& p = pending_[i].pulse;
      SDL_GameControllerRumble(controller_, p.low, p.high, p.ms);
      pending_.erase(pending_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace ds
