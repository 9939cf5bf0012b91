// Unpackers out of sight: the unpacker of a member the archive viewer shows, and of the
// FILE_ID.DIZ import, runs without the terminal (frame/run_program.h, RunOutOfSight). What it
// prints goes to a file of its own in the temporary directory while it runs and comes back as
// lines, to be shown to the operator only when the extraction failed; the file is removed
// afterwards. So nothing an unpacker says is left on the terminal, to show up after the next
// shell or after kalmo has ended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/ui.h"
#include "frame/program_start.h"
#include "inspect/unpack_command.h"

namespace kalmo {

// Most lines of an unpacker's output that are kept (the last ones).
inline constexpr size_t kUnpackerOutputLines = 200;

struct UnpackerRun {
  ProgramRun run;                   // how the start went, and the unpacker's exit status
  std::vector<std::string> output;  // what it printed (OutputLines)
};

// Runs the command with its output in a new file in outputDirectory (native, ending in "/"):
// a hidden name of its own (".kalmo-unpack-XXXXXX"), which only the owner may read, removed
// afterwards. Where no file can be made there, the file goes to the system's temporary
// directory ($TMPDIR, else /tmp); where none can be made at all, the output is dropped.
UnpackerRun RunUnpackerOutOfSight(Ui& ui, const UnpackCommand& command, std::string_view outputDirectory);

// A program's output as a terminal would have left it, in lines: LF ends a line (with a CR
// before it), a CR inside a line goes back to its start and what follows writes over it (the
// progress counters of the unpackers), a backspace goes one column back, a tab to the next
// column of a multiple of 8; escape sequences (ESC [ ... final, ESC and one byte) and other
// control bytes are dropped; trailing blanks go, and so do blank lines at the start and the
// end. The last kUnpackerOutputLines lines are kept.
std::vector<std::string> OutputLines(std::string_view bytes);

// A message window (columns 3-78 from row 3, "Message Window" and "Message Frame") with the
// headline centred on its first row and, below "The unpacker said:", the last lines of its
// output that fit above the status line (or "The unpacker said nothing."); until a key.
void ShowUnpackerOutput(Ui& ui, std::string_view headline, const std::vector<std::string>& output);

}  // namespace kalmo
