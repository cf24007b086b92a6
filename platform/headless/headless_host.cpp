/*
 * Runs the game in frames of fixed length and converts clock text to and from local calendar
 * seconds. The host seeds the random numbers, adds its adverts to the runtime and lends its
 * members to scripts by pointer. The run methods look at the quit request between frames or steps,
 * so a quit ends them early.
 */
#include "platform/headless/headless_host.h"

#include <cstdio>
#include <ctime>

#include "platform/log.h"
#include "platform/random.h"

namespace ds {

std::optional<LocalSeconds> ParseClockText(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char separator = 0;
  char tail = 0;
  std::string owned(text);
  // The last %c catches trailing text: a full date and time fills seven fields, and an eighth
  // means something follows the seconds.
  int read = std::sscanf(owned.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &year, &month, &day, &separator, &hour,
                         &minute, &second, &tail);
  if (read != 7 || (separator != ' ' && separator != 'T')) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
      minute < 0 || second < 0 || year < 1970)
    return std::nullopt;
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so 2026-01 is stored as 126 and 0.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  LocalSeconds seconds = static_cast<LocalSeconds>(timegm(&tm));
  // timegm normalises 31 February into March; a date that moved was not a real one.
  std::time_t back = static_cast<std::time_t>(seconds);
  std::tm check{};
  gmtime_r(&back, &check);
  if (check.tm_mday != day || check.tm_mon != month - 1) return std::nullopt;
  return seconds;
}

std::string FormatClockText(LocalSeconds moment) {
  std::time_t t = static_cast<std::time_t>(moment);
  std::tm tm{};
  // The moment already holds local calendar seconds; localtime_r would apply the zone a second
  // time.
  gmtime_r(&t, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
  return buffer;
}

LocalSeconds DefaultHeadlessClockStart() { return *ParseClockText("2026-01-01 12:00:00"); }

HeadlessHost::HeadlessHost(const HeadlessOptions& options) : clock_(options.clockStart) {
  Random::Shared().Seed(options.seed);
  runtime_.AddSystem(&ads_);
}

// ads_ is declared after runtime_ and so dies first; it must leave the runtime while both still
// exist.
HeadlessHost::~HeadlessHost() { runtime_.RemoveSystem(&ads_); }

ScriptEnvironment HeadlessHost::ScriptEnvironmentFor() {
  ScriptEnvironment env;
  env.host = this;
  env.clock = &clock_;
  env.ads = &ads_;
  env.haptics = &haptics_;
  env.audio = &audio_;
  return env;
}

void HeadlessHost::RunFrames(int frames) {
  for (int i = 0; i < frames && !QuitRequested(); ++i) runtime_.Frame(kFrameSeconds);
}

void HeadlessHost::StepFixed(int steps) {
  for (int i = 0; i < steps && !QuitRequested(); ++i) runtime_.StepFixed(1);
}

void HeadlessHost::RunGameSeconds(double seconds) {
  const TimeState& time = runtime_.time();
  if (time.timeScale <= 0) {
    // Game time stands still; run the frames the same span of real time would take.
    RunFrames(std::max(1, static_cast<int>(seconds / kFrameSeconds + 0.5)));
    return;
  }
  const double target = time.time + seconds;
  // At least one frame runs, even for zero seconds. The 1e-9 absorbs rounding: sixty frames of
  // 1/60 may add up to just under 1, which would otherwise cost an extra frame.
  do {
    runtime_.Frame(kFrameSeconds);
  } while (time.time + 1e-9 < target && !QuitRequested());
}

bool HeadlessHost::TakeScreenshot(const std::string& png_path, std::string& error) {
  error = "the headless host draws nothing, so there is no picture for '" + png_path +
          "'; take screenshots with the window host (deepshaft --script FILE)";
  return false;
}

void HeadlessHost::RunUntilQuit() {
  while (!QuitRequested()) runtime_.Frame(kFrameSeconds);
}

}  // namespace ds
