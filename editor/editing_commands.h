// The editing commands of the editor with their screen side: tags, moving tagged lines,
// inserting, deleting, copying and moving single lines (with the COPY/MOVE indicator), copying
// a description down, the character literal, AVATAR colour codes, download counters and the
// Tab reflow. The text side of each is in line_operations.h and key_edits.h.
#pragma once

#include "editor/editor_view.h"

namespace kalmo {

void TagLineCommand(EditorView& view);               // "Tag line/file"
void UntagAllCommand(EditorView& view);              // "Untag all lines in editor"
void MoveTaggedLinesCommand(EditorView& view);       // "Move taged files to cursor position"
void CopyDescriptionCommand(EditorView& view);       // "Copy description from line above"
void CharacterLiteralCommand(EditorView& view);      // "Add character literal"
void DeleteLineCommand(EditorView& view);            // "Delete line"
void InsertLineCommand(EditorView& view);            // "Insert line"
void AddDownloadCounterCommand(EditorView& view);    // "Add Download counter"
void StripDownloadCounterCommand(EditorView& view);  // "Strip Download counter from description"
void AddAvatarColourCommand(EditorView& view);       // "Add Avatar colour code"

// "Copy line" and "Move line": the first press takes the current line's text (a move also
// deletes the line) and shows the indicator; the second inserts the text at the cursor.
void CopyLineCommand(EditorView& view);
void MoveLineCommand(EditorView& view);

// Tab on a continuation line: reflows it to "Indent to Column" (a setting outside 2..77 is
// taken, and kept in memory, as 32).
void ReflowCurrentLine(EditorView& view);

}  // namespace kalmo
