// Running another program with the screen handed over: what every external program of kalmo
// goes through (the DOS shell, the utilities and viewers, KMBAT.BAT); and out of sight, without
// the terminal, for the unpackers.
//
// A full-screen window in light grey on black with the normal cursor covers the screen; the
// terminal is handed back in normal mode (Console::Suspend) for the run, so the program gets the
// terminal as the operator's shell would; afterwards it is taken again (Console::Resume) with a
// full redraw, the window closes (the screen below it comes back) and the cursor shape is
// restored.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/ui.h"
#include "frame/program_start.h"

namespace kalmo {

struct RunOptions {
  // Where the program runs (a DOS or a native path); empty: kalmo's current directory.
  std::string directory;
  // The prompt of the interpreter tells the operator how to come back: PROMPT (the DOS prompt
  // variable) becomes "Type EXIT <─┘ to Return to Kalmo." + CR LF + its previous value, and
  // PS1 (the prompt of a POSIX shell) the same text + LF + its previous value ("$ " when it was
  // unset, "# " for root).
  bool markPrompt = false;
  // Once the program has ended, "Press any key to continue." and a wait for a key, while the
  // program's output is still to be read.
  bool pauseAfter = false;
  // With pauseAfter: the pause comes only for a run this answers true for (empty: every run),
  // so that a run can keep the screen only when its output tells of a failure.
  std::function<bool(const ProgramRun&)> pauseWhen;
};

// The first line of the prompts set by markPrompt (code page 437).
inline constexpr std::string_view kReturnPrompt = "Type EXIT <\xC4\xD9 to Return to Kalmo.";

// Runs the command line (empty: the interpreter interactively) and returns how the start went.
ProgramRun RunProgram(Ui& ui, std::string_view commandLine, const RunOptions& options = {});

// Runs the command line out of sight (frame/program_start.h): the screen stays as it is and the
// terminal stays kalmo's; what the program writes goes to outputFile (which must exist). Keys
// typed meanwhile are kept.
ProgramRun RunOutOfSight(Ui& ui, std::string_view commandLine, std::string_view directory,
                         std::string_view outputFile);

}  // namespace kalmo
