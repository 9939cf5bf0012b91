// The five text macros ("Text 1" .. "Text 5"): inserting one at the cursor, and the window that
// lists them with the keys bound to them.
#pragma once

#include "editor/editor_session.h"

namespace kalmo {

// "Add text "macro" #n" (n 1..5): the macro goes in at the cursor, which does not move.
void InsertTextMacroCommand(EditorSession& session, int number);

// "Display assigned text "macros"".
void ShowTextMacrosCommand(EditorSession& session);

}  // namespace kalmo
