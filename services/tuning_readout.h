// The tuning facade's answer for a key, as scripts and QA ask for it (`print tuning KEY`):
// the accessor named for the key, with its type.
#pragma once

#include <optional>
#include <string_view>

#include "platform/headless/script_runner.h"

namespace ds {

// nullopt when no public accessor of TamberGameManager reads `key`.
std::optional<TuningReading> ReadTuningForScript(std::string_view key);

}  // namespace ds
