// Putting the terminal back on every way out. While armed, exit() and the signals SIGINT,
// SIGTERM, SIGHUP and SIGQUIT write the terminal's restore bytes and put its saved termios back
// (from an async-signal-safe handler that only uses write() and tcsetattr()), then the signal
// ends the program with its default action. SIGWINCH is turned into a byte on a pipe that the
// backend's poll() watches (the self-pipe trick).
#pragma once

#include <string_view>

struct termios;

namespace kalmo::toolkit {

// Arms the restore: restoreBytes (at most 255 bytes are kept) go to outputFd, saved goes back
// to termiosFd. Installs the handlers on first use; a signal the program was started with
// ignored (nohup) stays ignored.
void ArmTerminalRestore(int outputFd, int termiosFd, const termios& saved,
                        std::string_view restoreBytes);

// The owner has put the terminal back itself (or handed it to another program).
void DisarmTerminalRestore();

// Read end of the window-change pipe (non-blocking), made on first call; -1 when no pipe could
// be made, in which case resizes go unnoticed.
int WindowChangeFd();

// Empties the window-change pipe; true when a window change had arrived.
bool TakeWindowChange();

}  // namespace kalmo::toolkit
