// The search rules: names with wildcards or as a part, descriptions as a part, both case-blind.
#include "filesbbs/search_rules.h"

#include <utility>

#include "filesbbs/line_grammar.h"
#include "platform/text.h"

namespace kalmo {

namespace {

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// The part of a file line after its name that the description search looks at.
std::string_view AfterName(std::string_view line, size_t nameLength) {
  return nameLength < line.size() ? line.substr(nameLength) : std::string_view();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view text) {
  const std::string p = platform::UpperCase(pattern);
  const std::string t = platform::UpperCase(text);
  // The classic one-star backtrack: after a mismatch the last "*" takes one more character.
  size_t pi = 0, ti = 0;
  size_t star = std::string::npos, starText = 0;
  while (ti < t.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == t[ti])) {
      ++pi;
      ++ti;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      starText = ti;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ti = ++starText;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

bool ContainsCaseBlind(std::string_view text, std::string_view part) {
  if (part.empty()) return false;
  return platform::UpperCase(text).find(platform::UpperCase(part)) != std::string::npos;
}

bool NameMatchesSearch(std::string_view name, std::string_view text) {
  if (text.empty() || name.empty()) return false;
  return HasWildcards(text) ? WildcardMatch(text, name) : ContainsCaseBlind(name, text);
}

bool LineMatchesSearch(std::string_view line, std::string_view text) {
  return NameMatchesSearch(LineFileName(line), text);
}

bool IsContinuationLine(std::string_view line) {
  if (line.empty() || IsFileLine(line)) return false;
  const auto first = static_cast<uint8_t>(line.front());
  return first <= ' ' || first == '+';
}

LineSearch::LineSearch(SearchKind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

bool LineSearch::Next(std::string_view line) {
  const std::string name = LineFileName(line);
  if (!name.empty()) {
    entryName_ = name;
    ++entryNumber_;
    const bool byName = kind_ != SearchKind::Description && NameMatchesSearch(name, text_);
    const bool byText = kind_ != SearchKind::FileName && ContainsCaseBlind(AfterName(line, name.size()), text_);
    return byName || byText;
  }
  if (entryName_.empty() || !IsContinuationLine(line)) {
    entryName_.clear();
    return false;
  }
  return kind_ != SearchKind::FileName && ContainsCaseBlind(line, text_);
}

}  // namespace kalmo
