/*
 * Turns JSON into the key and text pairs a RemoteConfig takes. The file loader just reads the
 * bytes and hands them to the text loader, which gathers the usable entries first and then makes a
 * single ReplaceAll call. Both error returns there come before that call, so a bad document never
 * leaves half its values behind.
 */
#include "platform/remote/tuning_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace ds {

bool LoadTuningText(std::string_view json_text, RemoteConfig& config, std::string_view origin) {
  // With exceptions off, a syntax error comes back as a discarded value, so that has to be asked
  // first.
  nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    log::Error("tuning: {} is not valid JSON; tuning values unchanged", origin);
    return false;
  }
  if (!doc.is_object()) {
    log::Error("tuning: {} must be a JSON object of key -> value; tuning values unchanged", origin);
    return false;
  }
  RemoteConfig::Values values;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values.emplace_back(key, value.get<std::string>());
    } else if (value.is_boolean()) {
      values.emplace_back(key, value.get<bool>() ? "true" : "false");
    } else if (value.is_number_integer()) {
      values.emplace_back(key, value.dump());
    } else if (value.is_number_float()) {
      values.emplace_back(key, value.dump());  // shortest text that reads back to the same number
    } else {
      log::Warn("tuning: {}: value of \"{}\" is not a text, number or bool; skipped", origin, key);
    }
  }
  // An empty object passes both checks and arrives here with no values, which sends every key back
  // to its default.
  config.ReplaceAll(values);
  log::Info("tuning: {} values loaded from {}", values.size(), origin);
  return true;
}

bool LoadTuningFile(const std::string& path, RemoteConfig& config) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("tuning: cannot read {}; tuning values unchanged", path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadTuningText(text.str(), config, path);
}

}  // namespace ds
