// The editor's commands that change lines of the document without touching the disk: tagging,
// gathering tagged lines at the cursor, copying a description down, text macros and colour
// codes, download counters, the Tab reflow of a continuation line and the block sort. Each one
// acts on the document's CurrentLine, sets Modified when it changes a line, and returns what
// the editor must redraw. No screen code here.
#pragma once

#include <cstdint>
#include <string_view>

#include "filesbbs/edit_result.h"
#include "filesbbs/filesbbs_document.h"

namespace kalmo {

// Down as the cursor key does it: to the next line while the current one is a line of the
// document, so the cursor can reach the empty line just after the last line. true if it moved.
bool MoveDown(FilesBbsDocument& document);

// "Tag line/file": flips the tag of the current line, then goes down one line when the current
// line is before the last one.
EditResult TagAndAdvance(FilesBbsDocument& document);

// "Untag all lines in editor".
EditResult UntagAll(FilesBbsDocument& document);

// "Move taged files to cursor position": every tagged line, in its order, moves (untagged, its
// text only) in front of the current line. CurrentLine follows the lines that moved up.
EditResult MoveTaggedToCursor(FilesBbsDocument& document);

// "Copy description from line above" (menu: "Copy description to line below"): when the
// current and the next line are both file lines, goes down one line and appends the current
// line's description (without its counter) to that line; a bare name gets it in column 14.
EditResult CopyDescriptionToNextLine(FilesBbsDocument& document);

// Inserts text at the cursor column (the line padded with blanks up to the cursor first); the
// cursor does not move. Typing on the empty line after the last one makes it part of the
// document. Used for the text macros ("Text 1" .. "Text 5").
EditResult InsertTextMacro(FilesBbsDocument& document, const TextCursor& cursor,
                           std::string_view macro);

// "Add Avatar colour code": inserts Ctrl-V, Ctrl-A and the attribute at the cursor. Nothing
// happens for attribute 0 or when the cursor is in the name field (left of column 14) of a
// file line.
EditResult InsertAvatarColour(FilesBbsDocument& document, const TextCursor& cursor,
                              uint8_t attribute);

// "Add Download counter": on a file line without a counter (and not already holding the
// counter text) the line becomes the name padded to 13 (12 for an empty style) + counterStyle
// + " " + the description. Then, in every case, down one line when the current line is
// before the last one.
EditResult AddDownloadCounter(FilesBbsDocument& document, std::string_view counterStyle);

// "Strip Download counter from description": a file line becomes its name padded to 13 +
// DescriptionWithoutCounter; then Down.
EditResult StripDownloadCounter(FilesBbsDocument& document);

// The "Indent to Column" value the reflow uses: 32 for a setting outside 2..77 (the editor
// stores it back into the setting in memory).
int EffectiveIndentColumn(int setting);

// Tab on a line without a file name: the text (leading blanks dropped) is set at column k of
// "Indent to Column" and broken for width 78 - k at the last blank at or before column
// 78 - k + 1 (a longer word is cut at the width); the rest goes, not wrapped again, into a
// new line below at the same indent. Refused (documentFull) when the rest needs a line and
// the document is full.
EditResult ReflowContinuation(FilesBbsDocument& document, int indentSetting);

// "Sort block": sorts the texts of lines first..last into ascending byte order (case matters,
// a prefix first) by the exchange sort; tags and flags stay on their slots. The sort mode
// clears every tag afterwards through UntagAll, whether it sorted or not.
EditResult SortBlock(FilesBbsDocument& document, uint32_t first, uint32_t last);

}  // namespace kalmo
