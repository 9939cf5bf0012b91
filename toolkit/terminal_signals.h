// Signals of a full-screen program on a terminal. Two kinds:
//
//   - Ends that cannot wait: a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and SIGINT or
//     SIGQUIT. The handler writes the terminal's restore bytes, puts its saved termios back
//     (write() and tcsetattr() only: async-signal-safe) and re-raises the signal with its
//     default action, so a crash still shows as one.
//   - Requests the program answers on its main path: SIGHUP and SIGTERM (end, after the work
//     is kept), SIGTSTP (suspend), SIGCONT (continued), SIGWINCH (window changed). Their
//     handlers only set a flag and write a byte to a pipe that the backend's poll() watches
//     (the self-pipe trick). A second SIGHUP or SIGTERM, or the main path not ending within a
//     few seconds of the first (an alarm), ends the program at once as above.
//
// exit() also restores the terminal while the restore is armed. A signal the program was
// started with ignored (nohup) stays ignored.
#pragma once

#include <string_view>

struct termios;

namespace kalmo::toolkit {

// Arms the restore: restoreBytes (at most 255 bytes are kept) go to outputFd, saved goes back
// to termiosFd. Installs the handlers on first use; while armed SIGTSTP is answered by the
// program itself.
void ArmTerminalRestore(int outputFd, int termiosFd, const termios& saved,
                        std::string_view restoreBytes);

// The owner has put the terminal back itself (or handed it to another program): the crash
// handlers leave the terminal alone and SIGTSTP stops the program the default way again.
void DisarmTerminalRestore();

// Read end of the signal pipe (non-blocking), made on first call; -1 when no pipe could be
// made, in which case the requests are only seen when something else wakes the backend.
int SignalPipeFd();

// The requests that came since the last call; the pipe is emptied.
struct SignalRequests {
  bool windowChanged = false;
  bool stop = false;        // SIGTSTP
  bool continued = false;   // SIGCONT
  int end = 0;              // SIGHUP or SIGTERM, 0 for none (stays set once it came)
};
SignalRequests TakeSignalRequests();

// True when a request waits (no system call: cheap enough to ask at every screen update).
bool SignalRequestWaiting();

// Stops the program for job control as SIGTSTP's default action would, and returns once it
// is continued. False (at once) when the program was started with SIGTSTP ignored.
bool StopForJobControl();

// Ends the program with signal's default action (after the caller has restored what it
// could); exit status 128 + signal when the signal does not end it.
[[noreturn]] void EndWithSignal(int signal);

}  // namespace kalmo::toolkit
