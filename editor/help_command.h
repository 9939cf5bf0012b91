// "OnLine Help function": the help file KALMO.HLP is looked for in the program directory, then
// in every directory of PATH. Until the help viewer is part of kalmo, and whenever the file
// cannot be found, a message window with a short verse says that help is not to be had.
#pragma once

#include <string>

#include "editor/editor_session.h"

namespace kalmo {

// The path of KALMO.HLP that can be opened for reading, or "" when there is none.
std::string FindHelpFile();

void OnLineHelpCommand(EditorSession& session);

}  // namespace kalmo
