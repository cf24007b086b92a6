// Dates in the store: the local date and time as text in one culture-independent form,
// "MM/dd/yyyy HH:mm:ss" (24-hour clock, whole seconds, no zone), e.g. "03/07/2026 14:05:09".
// Written and read through the injectable local clock, so tests and scripts can move time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace prefs_date {

std::string Format(ds::LocalSeconds moment);
// nullopt unless the text is exactly the form above with a real calendar date and time.
std::optional<ds::LocalSeconds> Parse(std::string_view text);

// Writes the clock's current moment under `key`.
void WriteNow(std::string_view key);
// The stored moment, or nullopt when the key is absent or its text does not parse
// (the latter with a warning: a damaged or foreign date counts as no date).
std::optional<ds::LocalSeconds> Read(std::string_view key);

// The first two steps of reading elapsed time from a date key: with no usable date
// (absent or unparsable) the current moment is written and nullopt returned ("no elapsed
// time"); otherwise the time since the stored moment, negative if the clock went back.
// The caller writes the moment again after paying out (WriteNow).
std::optional<double> ElapsedMinutesSince(std::string_view key);
std::optional<double> ElapsedSecondsSince(std::string_view key);

}  // namespace prefs_date
