// Hurling: moving or copying the files of the tagged lines, with their descriptions, from the
// area open in the editor to another area or to any directory, and the tagged-files summary.
//
//   "Copy Files/Descriptions" (26), "Hurl Files/Descriptions" (27): the descriptions go to
//     HURLTMP.KLM in "Temporary DIR"; the editor then opens the target area, and the operator
//     puts the cursor where they belong and presses the same key again (PlaceHurl). Until then
//     the editor refuses to quit, to switch area or to start another hurl; descriptions that
//     wait in HURLTMP.KLM from an earlier run refuse a new hurl too (editor/hurl_file.h).
//   "Hurl files without changing area" (56), "Copy files without changing area" (57): the
//     descriptions are appended to the target's files.bbs; Ctrl-Enter in the area pick list
//     chooses any directory instead of an area.
//   "Status of how much is taged" (44): how many tagged files there are and their size.
//
// A tagged continuation line travels with the hurl whether or not its file line is tagged.
// Lines whose files were not transferred stay in the source area, untagged; no description is
// dropped from the source unless it was written to its destination.
#pragma once

#include <string>

#include "editor/editor_session.h"
#include "editor/transfer_file.h"

namespace kalmo {

// The hurl commands (place: 26 and 27). A place-hurl pressed while one waits to be placed
// places it (PlaceHurl).
void Hurl(EditorSession& session, HurlMode mode, bool place);

// The second press of 26 or 27: the descriptions of HURLTMP.KLM go in above the cursor line,
// unchanged, the cursor on the first of them. The file stays until the area is saved with them
// (editor/hurl_file.h). When it cannot be read, or the document has no room for every line,
// the hurl stays pending, so that the operator can try again.
void PlaceHurl(EditorSession& session);

// "Not enough space on the destination." (columns 5-76, rows 10-16, "[ ERROR ]").
void NotEnoughSpaceDialog(Ui& ui, HurlMode mode);

// Asks for the directory to hurl to (a DOS or a native path), starting with the one typed last
// (typedLast, the editor's memory). Enter: the text without blanks at both ends becomes the
// new one with a "\" appended (a "/" for a native path) unless it ends in one or in ":", cut to
// 79 characters; true unless it was empty, which also empties it. Esc: false, unchanged.
bool HurlPathPrompt(Ui& ui, std::string& typedLast, HurlMode mode);

// "Status of how much is taged": count and total size of the tagged lines' files found in the
// area's directory.
void TaggedStatus(EditorSession& session);

}  // namespace kalmo
