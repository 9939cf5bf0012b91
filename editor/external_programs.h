// The DOS shell and the nine external program slots of the editor: the operator leaves for a
// command prompt, or runs one of the five utilities or four external viewers on the current
// area and file, and comes back to the same area with its tags and cursor; lines the program
// left in IMPORT.KLM are taken in under the current line.
//
// Slots (command lines are settings):
//   1-5  "External1" .. "External5"   commands "DOS utility #1" .. "#5"
//   6    "Text file viewer"           "View TXT file using internal/external viewer"
//   7    "Binary file viewer"         "View BIN file using internal/external viewer"
//   8    "GIF image viewer"           "Look at GIF files using external viewer"
//   9    "Archive viewer"             "Look at Archives using external viewer"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_session.h"
#include "filesbbs/filesbbs_io.h"
#include "frame/meta_strings.h"
#include "platform/dos_error.h"

namespace kalmo {

inline constexpr int kExternalSlotCount = 9;

// Runs a command line (empty: the interpreter interactively) from the editor:
//   1. the tags of lines 1 .. LineCount + 1 and the cursor's line, row and column are kept;
//   2. a modified document is saved first; when the save fails nothing is run and the save's
//      result is returned;
//   3. the document is emptied; the program runs with the area's download directory as its
//      current directory and the prompt telling the operator to type EXIT
//      (frame/run_program.h), with "Press any key to continue." afterwards when the command was
//      not empty and "Pause after DOS shell" is on;
//   4. the area's files.bbs is loaded again (what the program did to it counts), the kept tags
//      go back onto the same line numbers, the document is unmodified and the cursor where it
//      was; IMPORT.KLM in "Temporary DIR" is imported under the current line, each line with a
//      blank in front (a missing file changes nothing); the window is redrawn.
// Returns how the program start went (0 when the interpreter ran), or the save's result when
// the document could not be saved.
platform::DosError RunFromEditor(EditorSession& session, std::string_view commandLine);

// The lines of a text file (a hand-over file such as IMPORT.KLM or FILE_ID.DIZ) under the
// current line, each with a blank in front, the cursor on the first of them (where it was when
// none came); the file is deleted once it is in. Returns ImportLinesFile's result
// (filesbbs/filesbbs_io.h): 0 imported, otherwise the file's DOS error; *imported (when given)
// says where the lines went. The caller redraws.
platform::DosError ImportUnderCurrentLine(EditorSession& session, std::string_view path,
                                          ImportedLines* imported = nullptr);

// The meta values of the current area and line: ~C the download directory, ~P its files.bbs,
// ~N the current file (the directory alone on a line without a file name), ~F its name, ~@
// TAGTMP.KLM in "Temporary DIR", ~A the area's name, ~D the description (columns 14 on, without
// blanks and control characters at both ends; empty on a line without a file name). Paths are
// native, in their on-disk spelling; ~F is the on-disk spelling of the name when the file
// exists.
MetaValues CurrentMetaValues(EditorSession& session);

// The command line with its meta strings replaced by the current values (each shell-quoted).
// When it holds "~@", TAGTMP.KLM is written first: the native path of the file of every tagged
// line that has a file name, one per line, in document order. When it cannot be written, the
// message "The temporary file containing" / "tagged filenames couldn't be created!" is shown
// and nothing is given (the program is not to run).
std::optional<std::string> ExpandMetaStrings(EditorSession& session, std::string_view commandLine);

// Runs slot 1..9 on the current area and line: the slot's command line without trailing
// blanks, expanded, run through RunFromEditor; TAGTMP.KLM is deleted afterwards. A blank slot
// runs nothing and says so in a message window that names the setting to fill in with kalset.
// An interpreter that could not be started is reported on the status line ("DOS Reports
// Error : " and its number with its meaning).
void RunExternalSlot(EditorSession& session, int slot);

// "Shell to DOS": the interpreter interactively through RunFromEditor (a failed start is
// reported as for the slots).
void ShellToDos(EditorSession& session);

}  // namespace kalmo
