// Download counters at the start of a file line's description.
#include "filesbbs/download_counter.h"

#include <limits>

#include "filesbbs/line_grammar.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr std::string_view kCounterBrackets = "()<>[]";
constexpr std::string_view kCounterStarts = "[]](){}<>0123456789";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The n-th (0-based) run of non-blank characters of the line, "" when there are fewer.
std::string_view Word(std::string_view line, int n) {
  size_t pos = 0;
  for (int i = 0;; ++i) {
    pos = line.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) return {};
    size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    if (i == n) return line.substr(pos, end - pos);
    pos = end;
  }
}

}  // namespace

bool IsCounterBracket(char c) { return kCounterBrackets.find(c) != std::string_view::npos; }

bool IsCounterStart(char c) { return kCounterStarts.find(c) != std::string_view::npos; }

int16_t DownloadCount(std::string_view line) noexcept {
  std::string_view word = Word(line, 1);
  if (word.size() == 1 && IsCounterBracket(word[0])) word = Word(line, 2);
  // The opening bracket counts as a blank in front of the number, which the number may have.
  std::string_view number = word;
  if (!number.empty() && IsCounterBracket(number.front())) number.remove_prefix(1);
  if (!number.empty() && IsCounterBracket(number.back())) number.remove_suffix(1);
  long value = 0;
  if (!platform::ParseInteger(number, &value)) return -1;
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    return -1;
  }
  return static_cast<int16_t>(value);
}

int16_t ListDownloadCount(std::string_view line) noexcept {
  int16_t count = DownloadCount(line);
  return count == -1 ? 0 : count;
}

std::string DescriptionWithoutCounter(std::string_view line) {
  const size_t start = kDescriptionColumn - 1;
  if (line.size() <= start) return std::string();
  std::string_view description = line.substr(start);
  if (description.size() < 2 || !IsCounterStart(description[0]) || !IsCounterStart(description[1])) {
    return std::string(description);
  }
  size_t pos = 0;
  while (pos < description.size() && !IsDigit(description[pos]) && IsCounterStart(description[pos])) ++pos;
  // Brackets without a number after them ("<<Best>>", "[] text") are part of the text.
  if (pos == description.size() || !IsDigit(description[pos])) return std::string(description);
  while (pos < description.size() && IsDigit(description[pos])) ++pos;
  if (pos < description.size() && IsCounterStart(description[pos])) ++pos;
  return std::string(WithoutLeadingBlanks(description.substr(pos)));
}

}  // namespace kalmo
