// The editor's main loop, one turn at a time: the screen is brought up to date, a key or click
// is read (or the one a command waited for is taken) and handled -- a bound key runs its
// command, an unbound one is a built-in key or a typed character, a click follows the mouse
// rules.
#pragma once

#include "editor/editor_session.h"
#include "toolkit/input_event.h"

namespace kalmo {

// Handles one key: the key table first (a bound key never performs its built-in meaning), then
// the built-in keys, then typing; a key without a character that is none of these gets the
// invalid-key sound.
void HandleEditorKey(EditorSession& session, toolkit::KeyCode key);

// Handles one key or click. The mouse rules: a left click on row 1 opens the menu on the title
// clicked, on the status row help, on the scroll bar's arrows a page up or down (the built-in
// PgUp and PgDn); a left click anywhere else has no meaning (the invalid-key sound); a right
// click is "Quit editing".
void HandleEditorEvent(EditorSession& session, const toolkit::InputEvent& event);

// One turn of the main loop.
void RunEditorTurn(EditorSession& session);

}  // namespace kalmo
