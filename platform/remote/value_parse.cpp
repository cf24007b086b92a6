/*
 * Turns value texts into numbers and flags, working on views of the caller's characters. Each
 * parser trims white space first, and the numeric ones then drop a leading plus before
 * std::from_chars runs. The whole remaining text has to be used up, so trailing characters give
 * nullopt and not a partial value.
 */
#include "platform/remote/value_parse.h"

#include <charconv>
#include <cmath>

namespace ds::remote {
namespace {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes '-' but not '+'; a '+' may lead, but not in front of another sign.
bool StripPlus(std::string_view& text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  }
  return !text.empty();
}

// `lower` must already be in lower case, since just `a` is folded, and there just the letters A to
// Z.
bool EqualsIgnoringCase(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) {
  text = Trim(text);
  if (!StripPlus(text)) return std::nullopt;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // from_chars stops at the first character it cannot use: "12x" yields 12 with `end` at the x, so
  // the end check rejects it. 2147483648 is out of range and fails through `ec`.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  if (!StripPlus(text)) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars also reads "inf" and "nan"; isfinite turns those away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace ds::remote
