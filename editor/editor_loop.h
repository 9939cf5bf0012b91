// The editor's main loop, one turn at a time: the screen is brought up to date, a key is read
// (or the key a command waited for is taken) and handled -- a bound key runs its command, an
// unbound one is a built-in key or a typed character.
#pragma once

#include "editor/editor_session.h"
#include "toolkit/keys.h"

namespace kalmo {

// Handles one key or click: the key table first (a bound key never performs its built-in
// meaning), then the mouse rules (row 1 the menu, opened on the title clicked; the status row
// help; the scroll arrows PgUp and PgDn; a right click quit), then the built-in keys, then
// typing; a key without a character that is none of these gets the invalid-key sound.
void HandleEditorKey(EditorSession& session, toolkit::KeyCode key);

// One turn of the main loop.
void RunEditorTurn(EditorSession& session);

}  // namespace kalmo
