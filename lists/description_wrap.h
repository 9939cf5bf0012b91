// The word wrap of descriptions: the rule that breaks a text before the word that would cross
// a margin, and descriptions wrapped the way the file lists write them, appended straight to a
// list's text. Both work on views, so that a list run makes no string per chunk.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

// The word-wrap rule: the chunk of s that fits in margin columns, broken before a word that
// would cross the margin (a word longer than the margin is cut there), and the rest from its
// first non-blank character. Both are views into s; a margin of 0 counts as 1.
struct WrapPoint {
  std::string_view chunk;
  std::string_view rest;
};
WrapPoint WrapWord(std::string_view s, size_t margin);

// Appends a description as a list writes it, each line ended by CR LF: the first chunk ends
// the entry line (48 columns), every further chunk is a continuation line of
// ("Indent to Column" - 1) blanks and at most 80 - "Indent to Column" characters. An empty
// description gives just the CR LF. indentColumn is taken as ListIndentColumn gives it.
void AppendWrappedDescription(std::string& out, std::string_view description, int indentColumn);

}  // namespace kalmo
