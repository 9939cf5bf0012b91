// The word wrap of descriptions, on views.
#include "listformat/description_wrap.h"

#include "listformat/list_text.h"

namespace kalmo {

namespace {

// Emits one description as CR LF lines: the first chunk finishes an entry line, then the loop
// wraps whatever is left under it.
constexpr size_t kListLineWidth = 80;

}  // namespace

void AppendWrappedDescription(std::string& out, std::string_view description, int indentColumn) {
  indentColumn = ListIndentColumn(indentColumn);
  WrapPoint part = WrapWord(description, kEntryDescriptionWidth);
  out.append(part.chunk).append("\r\n");
  const size_t indent = static_cast<size_t>(indentColumn - 1);
  // Column 32 gives 31 blanks and a margin of 48, so the longest line has 79 characters.
  const size_t margin = kListLineWidth - static_cast<size_t>(indentColumn);
  while (!part.rest.empty()) {
    part = WrapWord(part.rest, margin);
    out.append(indent, ' ').append(part.chunk).append("\r\n");
  }
}

}  // namespace kalmo
