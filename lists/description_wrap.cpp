// The word wrap of descriptions, on views.
#include "lists/description_wrap.h"

#include <algorithm>

#include "lists/list_text.h"

namespace kalmo {

namespace {

constexpr size_t kListLineWidth = 80;

}  // namespace

// Positions below are 1-based columns as the rule is stated; column c is s[c - 1].
WrapPoint WrapWord(std::string_view s, size_t margin) {
  margin = std::max<size_t>(margin, 1);
  if (s.size() <= margin) return {s, s.substr(s.size())};
  auto blank = [&](size_t column) { return s[column - 1] == ' '; };
  size_t e = margin;
  while (e < s.size() && !blank(e)) ++e;
  while (e >= 1 && blank(e)) --e;
  if (e > margin) {
    while (e >= 1 && !blank(e)) --e;
    if (e == 0) {
      e = margin;  // one word longer than the margin: cut there
    } else {
      while (e >= 1 && blank(e)) --e;
    }
  }
  size_t rest = e;
  while (rest < s.size() && s[rest] == ' ') ++rest;
  return {s.substr(0, e), s.substr(rest)};
}

void AppendWrappedDescription(std::string& out, std::string_view description, int indentColumn) {
  indentColumn = ListIndentColumn(indentColumn);
  WrapPoint part = WrapWord(description, kEntryDescriptionWidth);
  out.append(part.chunk).append("\r\n");
  const size_t indent = static_cast<size_t>(indentColumn - 1);
  const size_t margin = kListLineWidth - static_cast<size_t>(indentColumn);
  while (!part.rest.empty()) {
    part = WrapWord(part.rest, margin);
    out.append(indent, ' ').append(part.chunk).append("\r\n");
  }
}

}  // namespace kalmo
