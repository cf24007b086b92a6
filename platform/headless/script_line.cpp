/*
 * Splits one script line into words and reads them as typed arguments. Parse cuts the comment and
 * records each word with its offset in the kept text, which RestAfter later uses to return the
 * original spacing. The Expect and typed readers throw ScriptError with a message for the script's
 * writer, while the two ParseWhole functions just return false.
 */
#include "platform/headless/script_line.h"

#include <charconv>
#include <cmath>

namespace ds {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// `#` starts a comment at the start of a line or after white space, so a value such as
// "#ff8800" written after a word still reads as part of it only when glued to text.
std::string_view WithoutComment(std::string_view text) {
  // In "a#b # c" the first # is glued to a word and stays, so "a#b " is returned.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '#' && (i == 0 || IsSpace(text[i - 1]))) return text.substr(0, i);
  return text;
}

}  // namespace

bool ParseWholeInt(std::string_view text, int64_t& out) {
  // from_chars takes a minus sign but no plus, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: ec reports overflow or no digits, and the end check rejects "12x". In
  // that last case out has already been set to 12, so use it only after true.
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseWholeNumber(std::string_view text, double& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also reads "inf" and "nan"; isfinite turns them down.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

ScriptLine ScriptLine::Parse(std::string_view text, int number) {
  ScriptLine line;
  line.number_ = number;
  line.text_ = std::string(WithoutComment(text));
  const std::string& t = line.text_;
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && IsSpace(t[i])) ++i;
    if (i >= t.size()) break;
    size_t start = i;
    while (i < t.size() && !IsSpace(t[i])) ++i;
    // Offsets refer to text_, the line with its comment removed, and starts_ and words_ grow
    // together so one index serves both.
    line.starts_.push_back(start);
    line.words_.push_back(t.substr(start, i - start));
  }
  return line;
}

const std::string& ScriptLine::word(size_t i) const {
  // A static empty string lets a missing word be returned by reference; the typed readers then
  // reject it as ''.
  static const std::string none;
  return i < words_.size() ? words_[i] : none;
}

std::string ScriptLine::RestAfter(size_t words) const {
  if (words >= words_.size()) return {};
  // starts_[words] is the first word after those skipped: for "say a  b " RestAfter(1) gives "a
  // b", inner spaces kept.
  std::string rest = text_.substr(starts_[words]);
  while (!rest.empty() && IsSpace(rest.back())) rest.pop_back();
  return rest;
}

void ScriptLine::ExpectCount(size_t count, std::string_view usage) const {
  // The count includes word 0, so a command with two arguments expects 3.
  if (words_.size() != count) throw ScriptError("usage: " + std::string(usage));
}

void ScriptLine::ExpectAtLeast(size_t count, std::string_view usage) const {
  if (words_.size() < count) throw ScriptError("usage: " + std::string(usage));
}

int64_t ScriptLine::Int(size_t index, std::string_view what) const {
  int64_t value = 0;
  if (!ParseWholeInt(word(index), value))
    throw ScriptError(std::string(what) + " must be a whole number, not '" + word(index) + "'");
  return value;
}

double ScriptLine::Number(size_t index, std::string_view what) const {
  double value = 0;
  if (!ParseWholeNumber(word(index), value))
    throw ScriptError(std::string(what) + " must be a number, not '" + word(index) + "'");
  return value;
}

bool ScriptLine::Bool(size_t index, std::string_view what) const {
  const std::string& w = word(index);
  if (w == "true") return true;
  if (w == "false") return false;
  throw ScriptError(std::string(what) + " must be true or false, not '" + w + "'");
}

}  // namespace ds
