// kalset's text-file editor: the list headers and footers, the area header control file,
// HEADTEXT.KLM or any text file the operator names, edited in a framed window (F2 saves and
// closes, F3 closes without saving, Alt-Z zooms), at most 65,521 bytes.
#pragma once

#include <string>

#include "setup/kalset_state.h"

namespace kalmo {

// Edits the file (nothing happens for an empty name); a missing file starts as an empty text.
// helpNumber is what F1 shows inside the editor. A save that fails keeps the editor open
// with the text.
void EditTextFile(KalsetState& state, const std::string& name, int helpNumber);

// "edit Any text file": asks for a name (at most 47 characters) and edits that file; Escape
// or an empty name does nothing.
void EditAnyTextFile(KalsetState& state, int helpNumber);

}  // namespace kalmo
