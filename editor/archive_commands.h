// The editor's archive commands on the current line's file: "View archive using internal
// viewer" (its list, pictures through the same command, Return on a member extracts and shows
// it) and "Import FILE_ID.DIZ" (the archive's own description under its line).
#pragma once

#include "editor/editor_session.h"
#include "inspect/run_and_view.h"

namespace kalmo {

// What a viewer run started from the editor borrows from it: the area's meta values, the
// editor's help for F1, and IMPORT.KLM taken in under the current line.
ViewContext EditorViewContext(EditorSession& session);

// The archive viewer on the current line's file (a line without a file name does nothing);
// the editor window is redrawn afterwards.
void ViewArchiveCommand(EditorSession& session);

// "Import FILE_ID.DIZ": the current line's file must be an archive kalmo recognises (else the
// window with the path, "Unable to determin compression method" and "or the file is simply not
// compressed."); a FILE_ID.DIZ in "Temporary DIR" from before is deleted, the archive's unpacker
// extracts the archive's own there, out of sight (its output in a file there; libarchive takes
// it out of the formats it reads), and its lines come in under the current line, each with a
// blank in front, the cursor on the first of them. When the file line's description is still
// the one adopting gave it ("[00] Description Missing", the "Adopted Files" or "Adopted GIF
// Files" text, or nothing), the first line takes its place after the download counter and the
// cursor stays on the file line. When none came: "FILE_ID.DIZ could not be imported", with what
// the unpacker said. A blank unpacker setting is named in a message window instead. A line
// without a file name does nothing.
void ImportFileIdDizCommand(EditorSession& session);

}  // namespace kalmo
