// One line of an automation script, split into words, with strict argument readers:
// a bad argument throws ScriptError naming what was expected.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ds {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptLine {
 public:
  // Empty (blank or comment-only) lines have no words.
  static ScriptLine Parse(std::string_view text, int number);

  int number() const { return number_; }
  bool empty() const { return words_.empty(); }
  size_t size() const { return words_.size(); }
  const std::string& word(size_t i) const;
  // Everything after the first `words` words, as written (inner spaces kept).
  std::string RestAfter(size_t words) const;

  // Argument readers: `index` counts words from 0 (the command itself).
  void ExpectCount(size_t count, std::string_view usage) const;
  void ExpectAtLeast(size_t count, std::string_view usage) const;
  int64_t Int(size_t index, std::string_view what) const;
  double Number(size_t index, std::string_view what) const;
  bool Bool(size_t index, std::string_view what) const;

 private:
  int number_ = 0;
  std::string text_;  // without the comment
  std::vector<std::string> words_;
  std::vector<size_t> starts_;  // where each word begins in text_
};

// Strict parses of a whole text (no trailing characters, no blanks).
bool ParseWholeInt(std::string_view text, int64_t& out);
bool ParseWholeNumber(std::string_view text, double& out);

}  // namespace ds
