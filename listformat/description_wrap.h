// The word wrap of descriptions: the rule that breaks a text before the word that would cross
// a margin, and descriptions wrapped the way the file lists write them, appended straight to a
// list's text. Both work on views, so that a list run makes no string per chunk.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace kalmo {

// The word-wrap rule (platform/text.h), used here for descriptions.
using platform::WrapPoint;
using platform::WrapWord;

// Appends a description as a list writes it, each line ended by CR LF: the first chunk ends
// the entry line (48 columns), every further chunk is a continuation line of
// ("Indent to Column" - 1) blanks and at most 80 - "Indent to Column" characters. An empty
// description gives just the CR LF. indentColumn is taken as ListIndentColumn gives it.
void AppendWrappedDescription(std::string& out, std::string_view description, int indentColumn);

}  // namespace kalmo
