// Runs automation scripts against a host: plain text, one command a line, `#` comments
// (see docs/automation.md). Every `print` writes exactly one JSON line to `out`, so a
// script's output can be compared run against run. A line that cannot be carried out
// stops the script: "FILE:LINE: reason" on `err`, exit code 2.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math.h"

namespace ds {

class Host;
class Runtime;
class ManualLocalClock;
class ScriptedAdService;
class RecordingHaptics;
class RecordingAudioBackend;
class ScriptLine;

// A tuning value as the game's facade returns it.
struct TuningReading {
  std::string type;  // "float", "int", "bool", "text"
  std::variant<bool, int32_t, float, std::string> value;
};

// What the runner reaches beyond the platform: the host, the scripted services, and
// game-side lookups the app plugs in. Absent pieces make their commands fail clearly.
struct ScriptEnvironment {
  Host* host = nullptr;
  ManualLocalClock* clock = nullptr;
  ScriptedAdService* ads = nullptr;
  RecordingHaptics* haptics = nullptr;
  RecordingAudioBackend* audio = nullptr;
  // The facade's accessor for a tuning key; nullopt when no accessor reads that key.
  std::function<std::optional<TuningReading>(std::string_view key)> readTuning;
};

class ScriptRunner {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitScriptError = 2;

  ScriptRunner(ScriptEnvironment environment, std::ostream& out, std::ostream& err);

  int RunFile(const std::string& path);
  int RunText(std::string_view text, std::string_view origin = "script");

 private:
  void Execute(const ScriptLine& line);
  Vec2 ScreenPointOf(Runtime& runtime, const std::string& name) const;

  ScriptEnvironment env_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace ds
