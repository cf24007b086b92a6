// The headless host: the same game without a window, as fast as the machine allows.
// Frames are 1/60 s of real time each, so a run is the same on every machine; the local
// wall clock stands still until a script moves it; adverts are scripted; sound and
// vibration are recorded instead of played.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/scripted_ad_service.h"
#include "platform/audio/audio_backend.h"
#include "platform/clock.h"
#include "platform/haptics.h"
#include "platform/headless/script_runner.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "platform/service.h"

namespace ds {

struct HeadlessOptions {
  uint64_t seed = 1;
  LocalSeconds clockStart = 0;  // see DefaultHeadlessClockStart
};

// "2026-01-01 12:00:00": where the headless clock starts unless told otherwise.
LocalSeconds DefaultHeadlessClockStart();
// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DDTHH:MM:SS") as local calendar seconds; nullopt
// unless it names a real date and time.
std::optional<LocalSeconds> ParseClockText(std::string_view text);
std::string FormatClockText(LocalSeconds moment);

class HeadlessHost final : public Host {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit HeadlessHost(const HeadlessOptions& options);
  ~HeadlessHost() override;

  std::string_view Name() const override { return "headless"; }
  Runtime& runtime() override { return runtime_; }
  ManualLocalClock& clock() { return clock_; }
  ScriptedAdService& ads() { return ads_; }
  RecordingHaptics& haptics() { return haptics_; }
  RecordingAudioBackend& audio() { return audio_; }
  // What a script drives on this host; the caller adds the game-side lookups.
  ScriptEnvironment ScriptEnvironmentFor();

  void RunFrames(int frames) override;
  void StepFixed(int steps) override;
  void RunGameSeconds(double seconds) override;
  bool TakeScreenshot(const std::string& png_path, std::string& error) override;
  void RunUntilQuit() override;
  void Quit() override { runtime_.RequestQuit(); }
  bool QuitRequested() const override { return runtime_.quitRequested(); }

 private:
  Runtime runtime_;
  ManualLocalClock clock_;
  ScriptedAdService ads_;
  RecordingHaptics haptics_;
  RecordingAudioBackend audio_;
  // Each host records its own plays, so two runs in one process never mix.
  ScopedService<LocalClock> clock_service_{&clock_};
  ScopedService<AdService> ad_service_{&ads_};
  ScopedService<HapticsBackend> haptics_service_{&haptics_};
  ScopedService<AudioBackend> audio_service_{&audio_};
};

}  // namespace ds
