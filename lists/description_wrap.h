// Descriptions wrapped the way the file lists write them, appended straight to a list's text:
// the first chunk ends the entry line (48 columns), every further chunk is a continuation line
// of ("Indent to Column" - 1) blanks and at most 80 - "Indent to Column" characters. The rule
// is that of WrapWord and WrapDescription (lists/list_text.h), worked on views so that a list
// run makes no string per chunk.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

// Appends the wrapped description, each line ended by CR LF (an empty description gives just
// the CR LF). indentColumn is taken as ListIndentColumn gives it.
void AppendWrappedDescription(std::string& out, std::string_view description, int indentColumn);

}  // namespace kalmo
