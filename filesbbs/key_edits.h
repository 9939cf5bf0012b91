// The text side of the editor's built-in keys: typing, Del, Backspace, Ctrl-Backspace, Ctrl-End
// and Enter on the document's current line, and the column rules of End and the word keys.
// The functions change the document and the cursor and say what to redraw; cursor movement,
// scrolling and the screen are the editor's.
#pragma once

#include <cstdint>
#include <string_view>

#include "filesbbs/edit_result.h"
#include "filesbbs/filesbbs_document.h"

namespace kalmo {

// The column after the last non-blank character of a line: 1 for an empty line, at most 150.
uint16_t EndColumn(std::string_view text);

// Ctrl-Left inside one line: from beyond the end of the text the cursor first goes to the end;
// then at least one column left, on to the start of a word (a non-blank whose left neighbour is
// a blank) or column 1.
uint16_t PreviousWordStart(std::string_view text, uint16_t column);

// Ctrl-Right inside one line: the start of the next word, or just past the end of the text.
uint16_t NextWordStart(std::string_view text, uint16_t column);

// A typed character at the cursor, inserted or overwriting. At column 150 nothing is typed
// (edge blip); at column 61 the character is typed with an edge blip. Typing on the empty line
// after the last one makes it part of the document. The cursor moves one column right.
EditResult TypeCharacter(FilesBbsDocument& document, TextCursor& cursor, char character);

// Del. Trailing blanks go first. An empty line is deleted; inside the text the character at
// the cursor goes; beyond the end of the text the next line is appended unless it is a file
// line. A join longer than 150 characters leaves characters 151 on as the next line.
EditResult DeleteAtCursor(FilesBbsDocument& document, TextCursor& cursor);

// Backspace. Beyond the text the cursor first jumps to just after it; otherwise the character
// left of the cursor goes. At column 1 of a line that is not a file line, the line is joined to
// the end of the previous one (Up, End, Del); line 1 has none to join to.
EditResult BackspaceAtCursor(FilesBbsDocument& document, TextCursor& cursor);

// Ctrl-Backspace. Inside a line: deletes from the start of the previous word up to the cursor.
// At column 1: an empty line is deleted, then the cursor goes to the end of the line above.
EditResult DeleteWordLeft(FilesBbsDocument& document, TextCursor& cursor);

// Ctrl-End: deletes from the cursor to the end of the line.
EditResult DeleteToEndOfLine(FilesBbsDocument& document, const TextCursor& cursor);

// Enter. Overwrite mode: Down to column 1. Insert mode: splits the line at the cursor (inside
// a file name, just after the name); the rest, its leading blanks dropped and one blank put in
// front unless the split was at column 1, becomes a new line below, and the cursor goes there
// at column 2 (column 1 after a split at column 1). Refused (documentFull) when the document
// is full.
EditResult EnterAtCursor(FilesBbsDocument& document, TextCursor& cursor);

}  // namespace kalmo
