/*
 * Turns tuning text into integer lists, all or nothing: one bad piece rejects the whole text, and
 * Read() then falls back to the default.
 */
#include "services/tuning_list.h"

#include "platform/log.h"
#include "platform/remote/value_parse.h"
#include "platform/remote_config.h"
#include "platform/service.h"

namespace tuning_list {

std::optional<std::vector<int32_t>> Parse(std::string_view text) {
  std::vector<int32_t> out;
  while (true) {
    size_t comma = text.find(',');
    // Without a comma, substr takes all the remaining text. After a trailing comma, as in "5,50,",
    // that is an empty piece.
    auto value = ds::remote::ParseInt(text.substr(0, comma));
    if (!value) return std::nullopt;
    out.push_back(*value);
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

std::vector<int32_t> Read(std::string_view key, std::string_view default_text) {
  std::string text = ds::Service<ds::RemoteConfig>::Get().GetString(key, default_text);
  if (auto list = Parse(text)) return *list;
  ds::log::Warn("tuning: \"{}\" = \"{}\" is not a comma-separated list of integers; using \"{}\"", key, text,
                default_text);
  return Parse(default_text).value_or(std::vector<int32_t>{});
}

}  // namespace tuning_list
