// A tuning file: a JSON object of key -> value, the way the publisher's server would
// hand values over. Strings are taken as they are, numbers as their decimal text,
// booleans as "true"/"false":
//   { "maximum_drill_speed": 1.5, "swirl_mode": true, "layer_hardness_list": "5,50,100" }
#pragma once

#include <string>

#include "platform/remote_config.h"

namespace ds {

// Replaces every value of `config` with the file's. A file that cannot be read or is not
// a JSON object leaves `config` unchanged, logs why and returns false. Single values of
// another kind (null, arrays, objects) are skipped with a warning.
bool LoadTuningFile(const std::string& path, RemoteConfig& config);
// The same for JSON text already in memory (tests, scripts).
bool LoadTuningText(std::string_view json_text, RemoteConfig& config, std::string_view origin = "tuning text");

}  // namespace ds
