// Comma-separated integer lists in tuning values ("5,50,100"): split at every comma,
// each piece a decimal 32-bit integer (white space around it and a sign allowed).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tuning_list {

// nullopt when any piece (an empty one included) is not an integer.
std::optional<std::vector<int32_t>> Parse(std::string_view text);

// The list under remote key `key`, default `default_text`. A malformed remote list is a
// configuration error: logged, and the default list is used instead.
std::vector<int32_t> Read(std::string_view key, std::string_view default_text);

}  // namespace tuning_list
