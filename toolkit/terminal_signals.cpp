// Signal handlers and the exit hook that restore the terminal, and the SIGWINCH self-pipe.
// Everything a handler touches is a plain global set up before the handler can run.
#include "toolkit/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kalmo::toolkit {

namespace {

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile sig_atomic_t gArmed = 0;
int gOutputFd = -1;
int gTermiosFd = -1;
struct termios gSaved;
char gRestoreBytes[256];
size_t gRestoreLength = 0;
bool gHandlersInstalled = false;

int gWindowPipe[2] = {-1, -1};
bool gWindowPipeTried = false;

// Async-signal-safe: write() and tcsetattr() only.
void RestoreIfArmed() {
  if (!gArmed) return;
  gArmed = 0;
  size_t done = 0;
  while (done < gRestoreLength) {
    ssize_t n = write(gOutputFd, gRestoreBytes + done, gRestoreLength - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  tcsetattr(gTermiosFd, TCSANOW, &gSaved);
}

void OnFatalSignal(int signal) {
  int savedErrno = errno;
  RestoreIfArmed();
  struct sigaction defaultAction;
  std::memset(&defaultAction, 0, sizeof defaultAction);
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signal, &defaultAction, nullptr);
  // The signal is blocked while this handler runs: it is delivered, with its default action,
  // as soon as the handler returns.
  raise(signal);
  errno = savedErrno;
}

void OnWindowChange(int) {
  int savedErrno = errno;
  if (gWindowPipe[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(gWindowPipe[1], &byte, 1);  // a full pipe already says it
  }
  errno = savedErrno;
}

void RestoreAtExit() { RestoreIfArmed(); }

void InstallHandlers() {
  if (gHandlersInstalled) return;
  gHandlersInstalled = true;
  std::atexit(RestoreAtExit);
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kFatalSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kFatalSignals) {
    struct sigaction previous;
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace

void ArmTerminalRestore(int outputFd, int termiosFd, const termios& saved,
                        std::string_view restoreBytes) {
  gArmed = 0;
  gOutputFd = outputFd;
  gTermiosFd = termiosFd;
  gSaved = saved;
  gRestoreLength = std::min(restoreBytes.size(), sizeof gRestoreBytes - 1);
  std::memcpy(gRestoreBytes, restoreBytes.data(), gRestoreLength);
  InstallHandlers();
  gArmed = 1;
}

void DisarmTerminalRestore() { gArmed = 0; }

int WindowChangeFd() {
  if (!gWindowPipeTried) {
    gWindowPipeTried = true;
    if (pipe2(gWindowPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
      gWindowPipe[0] = gWindowPipe[1] = -1;
    } else {
      struct sigaction action;
      std::memset(&action, 0, sizeof action);
      action.sa_handler = OnWindowChange;
      action.sa_flags = SA_RESTART;
      sigemptyset(&action.sa_mask);
      sigaction(SIGWINCH, &action, nullptr);
    }
  }
  return gWindowPipe[0];
}

bool TakeWindowChange() {
  if (gWindowPipe[0] < 0) return false;
  bool changed = false;
  char buffer[64];
  for (;;) {
    ssize_t n = read(gWindowPipe[0], buffer, sizeof buffer);
    if (n > 0) {
      changed = true;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return changed;
    }
  }
}

}  // namespace kalmo::toolkit
