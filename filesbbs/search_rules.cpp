// The search rules: names with wildcards or as a part, descriptions as a part, both case-blind.
#include "filesbbs/search_rules.h"


#include "filesbbs/line_grammar.h"
#include "platform/text.h"

namespace kalmo {

namespace {

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// The part of a file line after its name that the description search looks at.
std::string_view AfterName(std::string_view line, size_t nameLength) {
  return nameLength < line.size() ? line.substr(nameLength) : std::string_view();
}

// The rules below on a pattern or part already in capitals; the text is upper-cased as it is
// compared, so a scan through every line of a board allocates nothing per line.
bool SameUpper(char upper, char c) { return upper == platform::UpperDos(c); }

bool WildcardMatchUpper(std::string_view pattern, std::string_view text) {
  // The classic one-star backtrack: after a mismatch the last "*" takes one more character.
  size_t pi = 0, ti = 0;
  size_t star = std::string_view::npos, starText = 0;
  while (ti < text.size()) {
    if (pi < pattern.size() && (pattern[pi] == '?' || SameUpper(pattern[pi], text[ti]))) {
      ++pi;
      ++ti;
    } else if (pi < pattern.size() && pattern[pi] == '*') {
      star = pi++;
      starText = ti;
    } else if (star != std::string_view::npos) {
      pi = star + 1;
      ti = ++starText;
    } else {
      return false;
    }
  }
  while (pi < pattern.size() && pattern[pi] == '*') ++pi;
  return pi == pattern.size();
}

bool ContainsUpper(std::string_view text, std::string_view part) {
  if (part.empty() || part.size() > text.size()) return false;
  for (size_t at = 0; at + part.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < part.size() && SameUpper(part[i], text[at + i])) ++i;
    if (i == part.size()) return true;
  }
  return false;
}

bool NameMatchesUpper(std::string_view name, std::string_view text, bool wildcards) {
  if (text.empty() || name.empty()) return false;
  return wildcards ? WildcardMatchUpper(text, name) : ContainsUpper(name, text);
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view text) {
  return WildcardMatchUpper(platform::UpperCase(pattern), text);
}

bool ContainsCaseBlind(std::string_view text, std::string_view part) {
  return ContainsUpper(text, platform::UpperCase(part));
}

bool NameMatchesSearch(std::string_view name, std::string_view text) {
  return NameMatchesUpper(name, platform::UpperCase(text), HasWildcards(text));
}

bool LineMatchesSearch(std::string_view line, std::string_view text) {
  return NameMatchesSearch(LineFileName(line), text);
}

bool IsContinuationLine(std::string_view line) {
  if (line.empty() || IsFileLine(line)) return false;
  const auto first = static_cast<uint8_t>(line.front());
  return first <= ' ' || first == '+';
}

LineSearch::LineSearch(SearchKind kind, std::string text)
    : kind_(kind), text_(platform::UpperCase(text)), wildcards_(HasWildcards(text)) {}

bool LineSearch::Next(std::string_view line) {
  const std::string name = LineFileName(line);
  if (!name.empty()) {
    entryName_ = name;
    ++entryNumber_;
    const bool byName = kind_ != SearchKind::Description && NameMatchesUpper(name, text_, wildcards_);
    const bool byText = kind_ != SearchKind::FileName && ContainsUpper(AfterName(line, name.size()), text_);
    return byName || byText;
  }
  if (entryName_.empty() || !IsContinuationLine(line)) {
    entryName_.clear();
    return false;
  }
  return kind_ != SearchKind::FileName && ContainsUpper(line, text_);
}

}  // namespace kalmo
