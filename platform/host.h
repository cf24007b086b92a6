// What a host (the window or the headless one) offers the tools that drive the game:
// the script runner, the app's wiring. The host owns the runtime and the loop.
#pragma once

#include <string>
#include <string_view>

namespace ds {

class Runtime;

class Host {
 public:
  virtual ~Host() = default;

  virtual std::string_view Name() const = 0;  // "headless", "window"
  virtual Runtime& runtime() = 0;

  // Runs `frames` frames at the host's frame rate (a headless frame is 1/60 s).
  virtual void RunFrames(int frames) = 0;
  // Runs exactly `steps` fixed steps, with the frame that follows each one.
  virtual void StepFixed(int steps) = 0;
  // Runs frames until `seconds` of game time have passed (at least one frame).
  virtual void RunGameSeconds(double seconds) = 0;

  // Writes the current picture to a PNG file. Returns false, with the reason in `error`,
  // when there is no picture (the headless host draws nothing) or the file cannot be written.
  virtual bool TakeScreenshot(const std::string& png_path, std::string& error) = 0;

  // Runs until the game or the player asks to quit (window: the close button).
  virtual void RunUntilQuit() = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

}  // namespace ds
