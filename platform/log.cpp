/*
 * Sends each message to the console, to an optional log file and to the added sinks, all held in
 * one shared State. The loggers are spdlog's single-threaded kind and take no lock, so logging
 * must stay on one thread.
 */
#include "platform/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

namespace ds::log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_st("deepshaft");
  std::shared_ptr<spdlog::logger> file;
  std::map<int, Sink> sinks;
  int next_token = 1;
  State() {
    console->set_pattern("[%l] %v");
    console->set_level(spdlog::level::warn);
  }
};

State& state() {
  // Built on first use, so logging also works during static initialisation.
  static State s;
  return s;
}

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
  State& s = state();
  s.console->log(ToSpd(level), "{}", message);
  if (s.file) s.file->log(ToSpd(level), "{}", message);
  // The map is ordered by token, so sinks run in the order they were added.
  for (auto& [token, sink] : s.sinks) sink(level, message);
}

int AddSink(Sink sink) {
  State& s = state();
  int token = s.next_token++;
  s.sinks.emplace(token, std::move(sink));
  return token;
}

void RemoveSink(int token) { state().sinks.erase(token); }

void SetConsoleLevel(Level level) { state().console->set_level(ToSpd(level)); }

void SetLogFile(const std::string& path) {
  try {
    // Opening comes before the assignment: if it throws, the previous log file stays in use and
    // also gets the warning. The argument true empties an existing file.
    auto f = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, true);
    state().file = std::make_shared<spdlog::logger>("deepshaft_file", f);
    state().file->set_level(spdlog::level::debug);
    state().file->flush_on(spdlog::level::debug);
  } catch (const std::exception& e) {
    Write(Level::Warn, std::string("cannot open log file ") + path + ": " + e.what());
  }
}

}  // namespace ds::log
