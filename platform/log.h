// The debug log: diagnostics for developers and QA, never shown to the player.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace ds::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);

// Extra listeners (tests, the debug overlay, the headless host's JSON lines).
using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int token);
// Messages below this level are not printed to the console; sinks see everything.
void SetConsoleLevel(Level level);
void SetLogFile(const std::string& path);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) { Write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

}  // namespace ds::log
