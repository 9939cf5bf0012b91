// The editor's built-in keys (used only for keys the key table does not bind): cursor movement
// and paging, Ins, the line-editing keys, Enter and Tab, and typing a character.
#pragma once

#include <cstdint>

#include "editor/editor_session.h"
#include "toolkit/keys.h"

namespace kalmo {

// Performs a built-in key. false when the key is not one of them.
bool HandleBuiltInKey(EditorSession& session, toolkit::KeyCode key);

// Types one character at the cursor as a typed key does: inserted or overwriting, the edge blip
// at column 61 (typed) and 150 (not typed), the right half shown from column 79 on. NUL, LF,
// CR and Ctrl-Z are never typed (the invalid-key sound instead): they would break the file.
void TypeKeyCharacter(EditorSession& session, uint8_t character);

}  // namespace kalmo
