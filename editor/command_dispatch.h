// The editor's command dispatch: every command number of the key table (and the menu bar's
// About entry) to the code that runs it.
#pragma once

#include "editor/editor_session.h"
#include "settings/key_table.h"

namespace kalmo {

// Runs the command. kCmdAboutBox shows the version screen in its menu form; numbers without a
// command do nothing.
void DispatchCommand(EditorSession& session, CommandId command);

}  // namespace kalmo
