/*
 * Runs the game in an SDL window: it sets up drawing, text, sound and rumble, then repeats a frame
 * that reads events, advances the runtime, builds a draw list, paints it and presents it. Create
 * hands out a host only after Start has succeeded. Pointer input and painting share one letterbox,
 * so it is computed again whenever the window changes size. RunUntilQuit, RunFrames and
 * RunGameSeconds all go through Frame; they differ in the time step they pass and in whether a
 * pause holds them up.
 */
#include "platform/sdl/sdl_host.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <vector>

#include "platform/log.h"
#include "platform/render/main_camera.h"
#include "platform/render/png_writer.h"
#include "platform/sdl/sdl_painter.h"

namespace ds {

namespace {

// A variable that is set but empty counts as no display. The answer only decides whether the error
// message gets a hint.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

// The constructor just stores the options, and everything that can fail sits in Start. On failure
// the unique_ptr destroys the partly started host, and error holds the reason.
std::unique_ptr<SdlHost> SdlHost::Create(const WindowHostOptions& options, std::string& error) {
  std::unique_ptr<SdlHost> host(new SdlHost(options));
  if (!host->Start(error)) return nullptr;
  return host;
}

std::unique_ptr<WindowHost> WindowHost::Create(const WindowHostOptions& options, std::string& error) {
  return SdlHost::Create(options, error);
}

// Turns mouse and finger events into one kind of pointer event, measured in window pixels, and
// passes it to the router. It returns false for other events, so PumpEvents goes on to handle
// them. Mouse events that SDL made from a touch carry SDL_TOUCH_MOUSEID and are marked as
// synthetic, which lets the router tell them from the finger events of the same touch.
bool SdlHost::HandlePointer(const SDL_Event& e) {
  HostPointerEvent p;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      p.kind = e.type == SDL_MOUSEBUTTONDOWN ? HostPointerEvent::Kind::Down : HostPointerEvent::Kind::Up;
      p.source = e.button.which == SDL_TOUCH_MOUSEID ? HostPointerEvent::Source::SyntheticMouse : HostPointerEvent::Source::Mouse;
      p.button = e.button.button;
      // SDL gives mouse positions in window points. With 2 pixels to a point, a click at x = 100
      // becomes 200.
      p.windowPixels = {e.button.x * points_to_pixels_.x, e.button.y * points_to_pixels_.y};
      break;
    case SDL_MOUSEMOTION:
      p.kind = HostPointerEvent::Kind::Move;
      p.source = e.motion.which == SDL_TOUCH_MOUSEID ? HostPointerEvent::Source::SyntheticMouse : HostPointerEvent::Source::Mouse;
      p.windowPixels = {e.motion.x * points_to_pixels_.x, e.motion.y * points_to_pixels_.y};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      p.kind = e.type == SDL_FINGERDOWN ? HostPointerEvent::Kind::Down
               : e.type == SDL_FINGERUP ? HostPointerEvent::Kind::Up
                                        : HostPointerEvent::Kind::Move;
      p.source = HostPointerEvent::Source::Finger;
      p.finger = e.tfinger.fingerId;
      // touch positions are normalised to the window
      p.windowPixels = {e.tfinger.x * letterbox_.window.x, e.tfinger.y * letterbox_.window.y};
      break;
    default:
      return false;
  }
  pointer_.Handle(p, letterbox_, runtime_.input());
  return true;
}

bool SdlHost::Start(std::string& error) {
  // The hints come before SDL_Init and before the first texture, because the scale quality is read
  // when a texture is created.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");   // the mouse is not a finger
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth glyph scaling
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A driver chosen through the environment is respected: it turns off both the offscreen retry
  // and the refusal of an invisible window below.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    // Kept now because each retry replaces SDL's error text, and the first failure is the one to
    // report.
    std::string first = SDL_GetError();
    bool started = false;
    if (options_.allowOffscreen && !(chosen && *chosen)) {
      for (const char* driver : {"offscreen", "dummy"}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0) {
          started = true;
          break;
        }
      }
    }
    if (!started) {
      error = "the window cannot open (" + first + ")";
      if (!HasDisplay()) error += "; there is no display: run under xvfb-run, or use --headless";
      return false;
    }
  }
  // From here on the destructor has to call SDL_Quit, even if a later step of Start fails.
  sdl_started_ = true;
  // SDL falls back to its offscreen driver by itself when there is no display; a
  // player's launch must not run on as an invisible window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !options_.allowOffscreen && !(chosen && *chosen)) {
    error = "the window cannot open: there is no display (run under xvfb-run, or use --headless)";
    return false;
  }
  // Controllers are optional, so a failure is logged and the start goes on.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::Info("No controller support: {}", SDL_GetError());

  // Portrait window at the canvas size, smaller if the screen is short.
  int w = static_cast<int>(options_.canvas.x), h = static_cast<int>(options_.canvas.y);
  SDL_Rect usable;
  const bool real_display = driver != "offscreen" && driver != "dummy";
  // The window takes at most 92% of the usable height and keeps its shape. With 900 usable pixels,
  // a 540 x 960 canvas exceeds the limit of 828, so k is 0.8625 and the window is about 465 x 828.
  // Bounds of 200 or less are ignored.
  if (real_display && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200 && h > usable.h * 0.92) {
    const float k = usable.h * 0.92f / h;
    w = static_cast<int>(w * k);
    h = static_cast<int>(h * k);
  }
  window_ = SDL_CreateWindow("Deepshaft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("the window cannot open: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, static_cast<int>(options_.canvas.x / 3), static_cast<int>(options_.canvas.y / 3));
  Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  // This replaces the flags rather than adding to them, so the software renderer is created
  // without asking for vsync.
  if (options_.softwareRenderer) flags = SDL_RENDERER_SOFTWARE;
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  // A machine without a usable accelerated renderer still gets a window through the software one.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // The vsync flag was only a request, so the renderer is asked what it really does;
    // RunUntilQuit paces the frames itself when this is false.
    vsync_active_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log::Info("Drawing with {} on {}{}", info.name, SDL_GetCurrentVideoDriver(), vsync_active_ ? ", vsync" : "");
  }
  // Text needs the renderer for its glyph textures, and the painter keeps a reference to both, so
  // the three are set up in this order.
  if (!text_.Open(renderer_, error)) return false;
  painter_ = std::make_unique<SdlPainter>(renderer_, text_);

  bool sound = false;
  if (options_.audio) {
    std::string audio_error;
    sound = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && audio_.Open(audio_error);
    // When the audio subsystem itself fails, Open is never called and audio_error stays empty, so
    // the reason comes from SDL.
    if (!sound) log::Info("Playing without sound: {}", audio_error.empty() ? SDL_GetError() : audio_error);
  }
  // The journal sits in front of the mixer (or stands in for it without a device).
  audio_journal_ = std::make_unique<RecordingAudioBackend>(sound ? &audio_ : nullptr);
  // Both services get plain pointers to objects this host owns, which is why the destructor drops
  // the services first.
  audio_service_ = std::make_unique<ScopedService<AudioBackend>>(audio_journal_.get());
  haptics_service_ = std::make_unique<ScopedService<HapticsBackend>>(&haptics_);

  pointer_.divertPress = [this](Vec2 canvas_point) {
    if (!overlay_.visible()) return false;
    // The pick searches the draw list built last, the frame the player is looking at when
    // clicking.
    overlay_.Pick(draw_list_, canvas_point);
    return true;  // with the overlay on, clicks inspect instead of playing
  };
  float dpi = 0;
  // A display that reports no density, or zero, is treated as 96 dpi.
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 96;
  runtime_.screen() = {static_cast<int>(options_.canvas.x), static_cast<int>(options_.canvas.y), dpi};
  // This needs both window and renderer, and comes before the first frame so that pointer events
  // and painting already have a letterbox.
  UpdateLetterbox();
  last_counter_ = SDL_GetPerformanceCounter();
  return true;
}

// Takes things down from the outside in: the services that point at members, the painter that
// refers to renderer and text, the glyph textures while their renderer still exists, then
// renderer, window and libraries. The checks matter because Start can stop at several points and
// leave the later parts unset.
SdlHost::~SdlHost() {
  audio_service_.reset();
  haptics_service_.reset();
  painter_.reset();
  text_.Close();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  if (sdl_started_) SDL_Quit();
}

std::string SdlHost::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

// Compares the window size in points with the renderer's output in pixels. A window 540 points
// wide with 1080 pixels gives a factor of 2. If the output size is unavailable, points stand in
// for pixels, and a zero-sized window gets a factor of 1 instead of a division by zero.
void SdlHost::UpdateLetterbox() {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0) {
    pw = ww;
    ph = wh;
  }
  points_to_pixels_ = {ww > 0 ? static_cast<float>(pw) / ww : 1.0f, wh > 0 ? static_cast<float>(ph) / wh : 1.0f};
  letterbox_ = Letterbox::Fit(options_.canvas, {static_cast<float>(pw), static_cast<float>(ph)});
}

void SdlHost::SetPaused(bool paused) {
  // Minimising can bring both a minimised and a hidden event; only the first one reaches the sound
  // and the game.
  if (paused == paused_) return;
  paused_ = paused;
  audio_journal_->SetPaused(paused);
  runtime_.SendApplicationPause(paused);
  // No catch-up for the time spent minimised: the next frame starts fresh.
  last_counter_ = SDL_GetPerformanceCounter();
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      UpdateLetterbox();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime_.SendApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A finger or button held while the window loses focus would stay down forever.
      if (pointer_.held()) runtime_.input().PointerUp(runtime_.input().pointerPosition());
      // The release goes to the game before this, because the check above needs the router's state
      // from before the reset.
      pointer_.Reset();
      runtime_.SendApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      runtime_.RequestQuit();
      break;
    default:
      break;
  }
}

void SdlHost::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // A pointer event is finished here; the switch below sees the rest.
    if (HandlePointer(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        runtime_.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
      case SDL_KEYDOWN:
        // Without this, holding F3 would flicker the overlay, and holding Escape would close the
        // overlay and then quit.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F3) {
          overlay_.Toggle();
        } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
          // Back: the overlay closes first; otherwise the game quits, as a phone's back
          // button leaves a game that has no screens to go back through.
          if (overlay_.visible())
            overlay_.SetVisible(false);
          else
            runtime_.RequestQuit();
        } else if (e.key.keysym.sym == SDLK_F12) {
          std::string error;
          if (!TakeScreenshot("deepshaft-screenshot.png", error)) log::Warn("Screenshot failed: {}", error);
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
        haptics_.HandleEvent(e);
        break;
      default:
        break;
    }
  }
}

// Builds and paints the runtime's present state without advancing or presenting it; callers
// present. The overlay is added after the game's own items, so it is painted over them.
void SdlHost::Draw() {
  const CameraView view = MainCameraView(runtime_, options_.canvas);
  builder_.Build(runtime_, view, draw_list_);
  overlay_.AddTo(draw_list_, runtime_);
  painter_->Paint(draw_list_, letterbox_);
}

void SdlHost::Frame(double real_dt, bool scripted) {
  PumpEvents();
  // A minimised game stands still; a script's frames run regardless, so a script gives
  // the same result whatever happens to the window.
  if (paused_ && !scripted) {
    SDL_Delay(50);  // minimised: no frames, little CPU
    return;
  }
  runtime_.Frame(real_dt);
  // The pulses run on real time, not game time, so their rhythm does not depend on the step passed
  // to the runtime.
  haptics_.Tick(SDL_GetTicks64());
  Draw();
  ++frames_run_;
  // This sits between drawing and presenting, because a capture ends by drawing the window's
  // picture again, and that picture is what gets presented.
  CheckAutomaticScreenshot();
  SDL_RenderPresent(renderer_);
  overlay_.RecordFrame(real_dt, runtime_);
}

void SdlHost::CheckAutomaticScreenshot() {
  if (options_.screenshotPath.empty() || screenshot_done_) return;
  // A time of zero or more takes precedence over the frame count. With 2 seconds asked for, the
  // first frame whose unscaled time has reached 2 is captured.
  const bool due = options_.screenshotAtSeconds >= 0 ? runtime_.time().unscaledTime >= options_.screenshotAtSeconds
                                                     : frames_run_ >= options_.screenshotAfterFrames;
  if (!due) return;
  // Set before the attempt, so a failed capture is not repeated; the run ends either way.
  screenshot_done_ = true;
  std::string error;
  if (TakeScreenshot(options_.screenshotPath, error))
    log::Info("Screenshot written to {}", options_.screenshotPath);
  else
    log::Error("Screenshot failed: {}", error);
  runtime_.RequestQuit();
}

bool SdlHost::TakeScreenshot(const std::string& png_path, std::string& error) {
  // Painted again into a texture of the logical canvas, so every screenshot is
  // 540 x 960 whatever the window's size, letterbox or pixel density.
  const int w = static_cast<int>(options_.canvas.x), h = static_cast<int>(options_.canvas.y);
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
    error = std::string("no picture to capture: ") + SDL_GetError();
    if (target) SDL_DestroyTexture(target);
    return false;
  }
  const CameraView view = MainCameraView(runtime_, options_.canvas);
  builder_.Build(runtime_, view, draw_list_);
  overlay_.AddTo(draw_list_, runtime_);
  painter_->Paint(draw_list_, Letterbox::Fit(options_.canvas, options_.canvas));
  // The cast makes the whole product size_t; 540 x 960 at 4 bytes a pixel needs 2,073,600 bytes.
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  // The read has to happen while the texture is still the render target; afterwards the same call
  // would read the window.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) == 0;
  if (!read) error = std::string("reading the picture failed: ") + SDL_GetError();
  // Undone before the result is checked, so a failed read also leaves the renderer pointed at the
  // window.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  if (!read) return false;
  // Alpha is the fourth byte of each pixel, so the loop starts at 3 and steps by 4.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen is opaque
  // The window shows the same frame as before the capture.
  Draw();
  return WritePng(png_path, w, h, pixels.data(), error);
}

void SdlHost::RunFrames(int frames) {
  const double frame = 1.0 / 60.0;
  for (int i = 0; i < frames && !runtime_.quitRequested(); ++i) {
    // Scripted frames advance by a fixed 1/60 s so a script reads the same everywhere;
    // the window still shows each one.
    Frame(frame, true);
  }
}

// Goes straight to the runtime's fixed steps and shows only the final state. As it bypasses Frame,
// it reads no events, sends no rumble and does not count towards an automatic screenshot.
void SdlHost::StepFixed(int steps) {
  runtime_.StepFixed(steps);
  Draw();
  SDL_RenderPresent(renderer_);
}

// Runs at least one frame, even for zero seconds. Game time may advance more slowly than the
// frames or stand still, so the guard ends the loop after 1,000,000 frames.
void SdlHost::RunGameSeconds(double seconds) {
  const double until = runtime_.time().time + seconds;
  int guard = 0;
  do {
    Frame(1.0 / 60.0, true);
  } while (runtime_.time().time < until && !runtime_.quitRequested() && ++guard < 1000000);
}

void SdlHost::RunUntilQuit() {
  // Restarted here so that time spent between Start and this call is not charged to the first
  // frame.
  last_counter_ = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!runtime_.quitRequested()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - last_counter_) / frequency;
    last_counter_ = now;
    Frame(dt, false);
    if (!vsync_active_) {
      // No vsync (software renderer, offscreen): pace to 60 frames a second ourselves.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      // The wait is cut to whole milliseconds: after 5 ms of work, 11.67 ms remain and the delay
      // is 11.
      if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
  }
}

}  // namespace ds
