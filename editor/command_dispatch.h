// The editor's command dispatch: every command number of the key table (and the menu bar's
// About and "search Descriptions" entries) to the code that runs it.
#pragma once

#include "editor/editor_session.h"
#include "settings/key_table.h"

namespace kalmo {

// Runs the command. kCmdAboutBox shows the version screen in its menu form,
// kCmdSearchDescriptions the description search; numbers without a command do nothing.
void DispatchCommand(EditorSession& session, CommandId command);

// "Invoke menu in the Editor": the menu bar, then the command of the entry chosen. A click on
// the bar that opened it (when given) is the menu's first event: it opens the title clicked.
void EditorMenuCommand(EditorSession& session, const toolkit::InputEvent* opening = nullptr);

}  // namespace kalmo
