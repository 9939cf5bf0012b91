// The spine of kalmo: from start-up to the end of the program. Start-up line, command line,
// settings, the screen, the welcome screen, a batch list run when the command line asks for
// lists, otherwise the main menu until the operator quits.
#pragma once

namespace kalmo {

// Runs kalmo; the result is the program's exit code.
int RunKalmo(int argc, char** argv);

}  // namespace kalmo
