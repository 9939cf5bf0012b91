// The editing commands of the editor with their screen side: tags, moving tagged lines,
// inserting, deleting, copying and moving single lines (with the COPY/MOVE indicator), copying
// a description down, the character literal, AVATAR colour codes, download counters and the
// Tab reflow. The text side of each is in line_operations.h and key_edits.h.
#pragma once

#include "editor/editor_session.h"

namespace kalmo {

void TagLineCommand(EditorSession& session);               // "Tag line/file"
void UntagAllCommand(EditorSession& session);              // "Untag all lines in editor"
void MoveTaggedLinesCommand(EditorSession& session);       // "Move taged files to cursor position"
void CopyDescriptionCommand(EditorSession& session);       // "Copy description from line above"
void CharacterLiteralCommand(EditorSession& session);      // "Add character literal"
void DeleteLineCommand(EditorSession& session);            // "Delete line"
void InsertLineCommand(EditorSession& session);            // "Insert line"
void AddDownloadCounterCommand(EditorSession& session);    // "Add Download counter"
void StripDownloadCounterCommand(EditorSession& session);  // "Strip Download counter from description"
void AddAvatarColourCommand(EditorSession& session);       // "Add Avatar colour code"

// "Copy line" and "Move line": the first press takes the current line's text (a move also
// deletes the line) and shows the indicator; the second inserts the text at the cursor.
void CopyLineCommand(EditorSession& session);
void MoveLineCommand(EditorSession& session);

// Tab on a continuation line: reflows it to "Indent to Column" (a setting outside 2..77 is
// taken as 32).
void ReflowCurrentLine(EditorSession& session);

}  // namespace kalmo
