// Splitting a line too long for the line store into continuation lines.
#include "filesbbs/long_lines.h"

namespace kalmo {

namespace {

constexpr char kBlank = ' ';

// The last place at most limit characters in where a run of blanks starts after a
// non-blank, not before the middle of the part; 0 when there is none.
size_t SplitPoint(std::string_view rest, size_t limit) {
  for (size_t at = limit; at > limit / 2; --at)
    if (rest[at] == kBlank && rest[at - 1] != kBlank) return at;
  return 0;
}

}  // namespace

std::vector<std::string> SplitLongLine(std::string_view line, size_t limit) {
  std::vector<std::string> parts;
  std::string rest(line);
  while (rest.size() > limit) {
    const size_t at = SplitPoint(rest, limit);
    if (at > 0) {
      parts.push_back(rest.substr(0, at));
      rest.erase(0, at);
    } else {
      // One word across the whole part: cut it, and the rest becomes a continuation line.
      parts.push_back(rest.substr(0, limit));
      rest = (rest[limit] == kBlank ? "" : " ") + rest.substr(limit);
    }
  }
  parts.push_back(std::move(rest));
  return parts;
}

}  // namespace kalmo
