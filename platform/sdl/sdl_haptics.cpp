/*
 * Turns each pattern into timed pulses in a queue, which Tick empties as their moments arrive. One
 * controller is held at a time, and without one nothing is queued or played.
 */
#include "platform/sdl/sdl_haptics.h"

#include <algorithm>

#include "platform/log.h"

namespace ds {

SdlHaptics::~SdlHaptics() {
  if (controller_) SDL_GameControllerClose(controller_);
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
    // For a removal, SDL reports an instance ID, not a device index, so it is compared with the
    // open joystick's own ID.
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
  for (const RumblePulse& p : RumblePulsesFor(pattern)) {
    // Delays add up from pulse to pulse: Success rumbles at once and again 130 ms later.
    at += p.delayMs;
    pending_.push_back({at, p});
  }
  // Pulses without a delay start here instead of waiting for the next frame.
  Tick(SDL_GetTicks64());
}

void SdlHaptics::Tick(Uint64 now_ms) {
  if (!controller_) return;
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].at <= now_ms) {
      const RumblePulse& p = pending_[i].pulse;
      SDL_GameControllerRumble(controller_, p.low, p.high, p.ms);
      // Erasing moves the next pulse into slot i, so i advances only when nothing was removed.
      pending_.erase(pending_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace ds
