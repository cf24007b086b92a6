// The window host as the app, the tests and the benchmarks see it: no SDL types here,
// so nothing outside platform/sdl/ needs SDL's headers.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/math.h"

namespace ds {

class DebugOverlay;
class RecordingAudioBackend;
class DrawList;
struct Letterbox;

struct WindowHostOptions {
  Vec2 canvas{540, 960};
  // Without a display, fall back to SDL's offscreen and dummy drivers (screenshots,
  // benchmarks); a player's launch never silently opens an invisible window.
  bool allowOffscreen = false;
  bool vsync = true;
  bool softwareRenderer = false;  // draw on the CPU (benchmarks compare like with like)
  bool audio = true;
  // Automatic screenshot: written after `screenshotAfterFrames` frames, or once
  // `screenshotAtSeconds` of real time have run when that is >= 0; then the game quits.
  std::string screenshotPath;
  int screenshotAfterFrames = 30;
  double screenshotAtSeconds = -1;
};

class WindowHost : public Host {
 public:
  // Null with the reason in `error` when the window cannot start.
  static std::unique_ptr<WindowHost> Create(const WindowHostOptions& options, std::string& error);

  // Builds and paints the current state without advancing time.
  virtual void Draw() = 0;
  virtual DebugOverlay& overlay() = 0;
  virtual const DrawList& lastFrame() const = 0;
  virtual const Letterbox& letterbox() const = 0;
  // The video driver in use ("x11", "offscreen", "dummy", ...).
  virtual std::string videoDriver() const = 0;
  // Every sound the game asked for (played through the mixer when there is a device).
  virtual RecordingAudioBackend& audioJournal() = 0;
};

}  // namespace ds
