// "Sort block": a mode in which the cursor keys mark a block of lines (tagging them) from the
// line the mode started on, Enter sorts the block and Escape leaves without sorting. Every tag
// of the document is cleared afterwards.
#pragma once

#include "editor/editor_session.h"

namespace kalmo {

void SortBlockCommand(EditorSession& session);

}  // namespace kalmo
