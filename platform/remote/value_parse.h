// Parsing of remote value texts. No heap allocation: these run many times per fixed step.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ds::remote {

// Decimal 32-bit integer; leading/trailing white space and one leading '+' or '-'.
std::optional<int32_t> ParseInt(std::string_view text);
// Finite decimal number (also with an exponent); white space and sign as for integers.
std::optional<float> ParseFloat(std::string_view text);
// "true" or "false", any letter case, white space around allowed.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace ds::remote
