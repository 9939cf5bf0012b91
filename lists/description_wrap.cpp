// Description wrapping for the lists, on views.
#include "lists/description_wrap.h"

#include "lists/list_text.h"

namespace kalmo {

namespace {

constexpr size_t kListLineWidth = 80;

// The word-wrap rule: how many characters of s go on this line, and where the rest starts.
struct WrapPoint {
  size_t chunk;
  size_t rest;
};

WrapPoint WrapAt(std::string_view s, size_t margin) {
  if (s.size() <= margin) return {s.size(), s.size()};
  // Positions are 1-based columns; column c is s[c - 1].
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
  return {e, rest};
}

}  // namespace

void AppendWrappedDescription(std::string& out, std::string_view description, int indentColumn) {
  indentColumn = ListIndentColumn(indentColumn);
  WrapPoint point = WrapAt(description, kEntryDescriptionWidth);
  out.append(description.substr(0, point.chunk)).append("\r\n");
  const size_t indent = static_cast<size_t>(indentColumn - 1);
  const size_t margin = kListLineWidth - static_cast<size_t>(indentColumn);
  for (std::string_view rest = description.substr(point.rest); !rest.empty();
       rest = rest.substr(point.rest)) {
    point = WrapAt(rest, margin);
    out.append(indent, ' ').append(rest.substr(0, point.chunk)).append("\r\n");
  }
}

}  // namespace kalmo
