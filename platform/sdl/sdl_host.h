// The window host: the game in a resizable portrait window (540 x 960 logical, scaled and
// letterboxed, high-DPI aware), mouse and touch as the pointer, sound, controller
// rumble, screenshots and the F3 overlay. Frames follow the display's refresh (vsync);
// the runtime decouples its fixed steps and caps their catch-up.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/debug_overlay.h"
#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"
#include "platform/runtime.h"
#include "platform/service.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/pointer_router.h"
#include "platform/sdl/window_host.h"
#include "platform/sdl/sdl_text.h"

namespace ds {

class SdlPainter;

class SdlHost final : public WindowHost {
 public:
  static std::unique_ptr<SdlHost> Create(const WindowHostOptions& options, std::string& error);
  ~SdlHost() override;

  std::string_view Name() const override { return "window"; }
  Runtime& runtime() override { return runtime_; }

  void RunFrames(int frames) override;
  void StepFixed(int steps) override;
  void RunGameSeconds(double seconds) override;
  bool TakeScreenshot(const std::string& png_path, std::string& error) override;
  void RunUntilQuit() override;
  void Quit() override { runtime_.RequestQuit(); }
  bool QuitRequested() const override { return runtime_.quitRequested(); }

  void Draw() override;
  DebugOverlay& overlay() override { return overlay_; }
  const DrawList& lastFrame() const override { return draw_list_; }
  const Letterbox& letterbox() const override { return letterbox_; }
  std::string videoDriver() const override;
  RecordingAudioBackend& audioJournal() override { return *audio_journal_; }

 private:
  SdlHost(const WindowHostOptions& options) : options_(options) {}
  bool Start(std::string& error);
  // One real frame: events, the runtime's frame, rumble, drawing, presenting.
  void Frame(double real_dt, bool scripted);
  void PumpEvents();
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void UpdateLetterbox();
  void SetPaused(bool paused);
  void CheckAutomaticScreenshot();

  WindowHostOptions options_;
  Runtime runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlText text_;
  std::unique_ptr<SdlPainter> painter_;
  SdlAudioBackend audio_;
  std::unique_ptr<RecordingAudioBackend> audio_journal_;
  SdlHaptics haptics_;
  PointerRouter pointer_;
  bool HandlePointer(const SDL_Event& e);
  std::unique_ptr<ScopedService<AudioBackend>> audio_service_;
  std::unique_ptr<ScopedService<HapticsBackend>> haptics_service_;
  DrawList draw_list_;
  DrawListBuilder builder_;
  DebugOverlay overlay_;
  Letterbox letterbox_;
  Vec2 points_to_pixels_{1, 1};
  Uint64 last_counter_ = 0;
  bool paused_ = false;
  bool vsync_active_ = false;
  int frames_run_ = 0;
  bool screenshot_done_ = false;
  bool sdl_started_ = false;
};

}  // namespace ds
