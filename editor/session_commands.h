// The editor commands that concern the whole session: saving with its status-line messages,
// the quit guard (also before "Fast exit from program"), switching to another area, and the
// file information toggle.
#pragma once

#include "editor/editor_session.h"

namespace kalmo {

// "Save current Files.Bbs": "Saving Files.Bbs", then the number of lines saved until a key is
// pressed (that key is then handled as usual). A failed save leaves the document modified.
void SaveCommand(EditorSession& session);

// The quit guard: refused while a hurl waits to be placed; with unsaved changes "Yes" quits,
// "No" or Escape stays and "Save & Exit" saves and quits when the save succeeds. true when the
// editor is to close (QuitRequested set, the copy and move marks cleared).
bool QuitGuard(EditorSession& session);

// "Quit editing" and "Fast exit from program" (which ends the program after the editor).
void QuitEditingCommand(EditorSession& session);
void FastExitCommand(EditorSession& session);

// "Switch (change) area": the area pick list; for another area the marks are cleared, a
// modified document is saved without asking and the new area is loaded. When that save fails
// the editor stays on the old area, so that no change is lost.
void SwitchAreaCommand(EditorSession& session);

// "Toggle filesize info on statusline" (in memory only).
void ToggleFileInfoCommand(EditorSession& session);

}  // namespace kalmo
