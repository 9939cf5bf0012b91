// "OnLine Help function": topic 2 of KALMO.HLP, found in the program directory, then in every
// directory of PATH (then among the installed files), shown in the help viewer. When the file
// cannot be found, opened or used, a message window with a short verse says that help is not
// to be had.
#pragma once

#include <string>

#include "editor/editor_session.h"
#include "frame/ui.h"

namespace kalmo {

// The path of KALMO.HLP that can be opened for reading, or "" when there is none.
std::string FindHelpFile();

// The help of kalmo (topic 2), with "Press escape to leave the help system" on the status
// line, or the verse window. The caller redraws its status line afterwards.
void ShowKalmoHelp(Ui& ui);

void OnLineHelpCommand(EditorSession& session);

}  // namespace kalmo
