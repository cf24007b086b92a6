// Haptics in the window: the patterns as rumble on a connected game controller (the
// desktop's stand-in for a phone's motor); nothing happens when none is connected.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/haptics.h"
#include "platform/sdl/rumble_patterns.h"

namespace ds {

class SdlHaptics : public HapticsBackend {
 public:
  ~SdlHaptics() override;
  void Play(HapticPattern pattern) override;
  // The host passes controller hot-plug events and calls Tick every frame (multi-pulse
  // patterns are played out over a few frames).
  void HandleEvent(const SDL_Event& event);
  void Tick(Uint64 now_ms);
  bool hasController() const { return controller_ != nullptr; }

 private:
  void OpenFirstController();
  SDL_GameController* controller_ = nullptr;
  struct Pending {
    Uint64 at;
    RumblePulse pulse;
  };
  std::vector<Pending> pending_;
};

}  // namespace ds
