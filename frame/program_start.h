// Starting another program through the command interpreter and waiting for it to end.
//
// The interpreter is $COMSPEC when it is set, else $SHELL, else /bin/sh. A command line runs as
// `interpreter -c "command line"`; an empty one starts the interpreter alone, for the operator
// to type at (an interactive prompt). The command line is the operator's own (a setting) and is
// passed on untouched; values that came from outside must have been put into it shell-quoted
// (frame/shell_quote.h).
//
// While the program runs, kalmo waits for it, as the DOS programs did: Ctrl-C and Ctrl-\ reach
// the program, not kalmo; Ctrl-Z stops the program and kalmo together (the shell kalmo was
// started from gets the terminal back), and both go on together. Afterwards kalmo's own signal
// handling is as before, and the terminal's foreground belongs to kalmo again even when the
// program took it and ended without handing it back.
//
// No screen here: the terminal hand-over around a run is frame/run_program.h.
#pragma once

#include <string>
#include <vector>

#include "platform/dos_error.h"

namespace kalmo {

struct EnvironmentChange {
  std::string name;
  std::string value;
};

struct ProgramStart {
  std::string commandLine;  // empty: the interpreter runs interactively
  // The directory the program runs in (a DOS or a native path, resolved the DOS way); empty:
  // kalmo's current directory. kalmo's own current directory never changes.
  std::string directory;
  // Variables set (or replaced) in the program's environment; kalmo's stays as it is.
  std::vector<EnvironmentChange> environment;
  // Not empty: the program runs out of sight. Its output and its errors go to this file (an
  // existing regular file, emptied first; never through a link), its input is empty
  // (/dev/null), and it runs in a session of its own, without a controlling terminal, so that
  // it can neither write to the terminal nor wait there for an answer (a password prompt reads
  // /dev/tty, which it then cannot open).
  std::string outputFile;
};

struct ProgramRun {
  // 0 when the interpreter ran. Otherwise it did not start: 2 the interpreter was not found,
  // 5 it may not be run (or the output file may not be written), 11 it is no program, 8 no
  // memory or process for it, 3 the directory to run in does not exist, 15 its drive is not
  // mapped.
  platform::DosError startError = platform::kDosOk;
  // The interpreter's exit status (the code the last command gave); 128 + n when signal n
  // ended it; -1 when it did not run.
  int exitStatus = -1;

  bool Ran() const { return startError == platform::kDosOk; }
};

// The interpreter's path: $COMSPEC, else $SHELL, else /bin/sh (an empty variable counts as
// unset).
std::string CommandInterpreter();

// Runs the program and waits until it has ended.
ProgramRun StartProgram(const ProgramStart& start);

}  // namespace kalmo
