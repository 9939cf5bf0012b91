// Signal handlers and the exit hook that restore the terminal, and the signal pipe.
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

// Ends that restore the terminal in the handler itself.
constexpr int kImmediateSignals[] = {SIGINT, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Ends the main path answers (the work is kept first).
constexpr int kEndSignals[] = {SIGHUP, SIGTERM};
// How long the main path has to end after SIGHUP or SIGTERM before the alarm ends it.
constexpr unsigned kEndGraceSeconds = 10;

volatile sig_atomic_t gArmed = 0;
int gOutputFd = -1;
int gTermiosFd = -1;
struct termios gSaved;
char gRestoreBytes[256];
size_t gRestoreLength = 0;
bool gHandlersInstalled = false;
bool gStopAllowed = true;  // SIGTSTP was not ignored when the program started

volatile sig_atomic_t gWindowChanged = 0;
volatile sig_atomic_t gStopRequested = 0;
volatile sig_atomic_t gContinued = 0;
volatile sig_atomic_t gEndSignal = 0;

int gSignalPipe[2] = {-1, -1};
bool gSignalPipeTried = false;

// The stack the crash handlers run on, so that a stack overflow still restores the terminal.
alignas(16) char gAlternateStack[64 * 1024];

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

void SetDefaultAction(int signal) {
  struct sigaction defaultAction;
  std::memset(&defaultAction, 0, sizeof defaultAction);
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signal, &defaultAction, nullptr);
}

void Unblock(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void OnImmediateEnd(int signal) {
  int savedErrno = errno;
  RestoreIfArmed();
  SetDefaultAction(signal);
  // The signal is blocked while this handler runs: it is delivered, with its default action,
  // as soon as the handler returns (a fault re-executes and faults again, by default).
  raise(signal);
  errno = savedErrno;
}

void Wake() {
  if (gSignalPipe[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(gSignalPipe[1], &byte, 1);  // a full pipe already says it
  }
}

void OnEndRequest(int signal) {
  if (gEndSignal != 0) {  // asked twice: no more waiting
    OnImmediateEnd(signal);
    return;
  }
  int savedErrno = errno;
  gEndSignal = signal;
  alarm(kEndGraceSeconds);
  Wake();
  errno = savedErrno;
}

// The main path did not end in time after SIGHUP or SIGTERM.
void OnEndAlarm(int) {
  int signal = gEndSignal;
  if (signal == 0) return;
  RestoreIfArmed();
  SetDefaultAction(signal);
  Unblock(signal);
  raise(signal);
  _exit(128 + signal);
}

void OnRequest(int signal) {
  int savedErrno = errno;
  if (signal == SIGWINCH) gWindowChanged = 1;
  if (signal == SIGTSTP) gStopRequested = 1;
  if (signal == SIGCONT) gContinued = 1;
  Wake();
  errno = savedErrno;
}

void RestoreAtExit() { RestoreIfArmed(); }

bool StartedIgnored(int signal) {
  struct sigaction previous;
  return sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN;
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  for (int s : kImmediateSignals) sigaddset(&action.sa_mask, s);
  for (int s : kEndSignals) sigaddset(&action.sa_mask, s);
  sigaction(signal, &action, nullptr);
}

void InstallTstpHandler() {
  if (gStopAllowed) Install(SIGTSTP, OnRequest, SA_RESTART);
}

void InstallHandlers() {
  if (gHandlersInstalled) return;
  gHandlersInstalled = true;
  SignalPipeFd();
  std::atexit(RestoreAtExit);

  stack_t stack{};
  stack.ss_sp = gAlternateStack;
  stack.ss_size = sizeof gAlternateStack;
  const bool haveStack = sigaltstack(&stack, nullptr) == 0;
  for (int signal : kCrashSignals) Install(signal, OnImmediateEnd, haveStack ? SA_ONSTACK : 0);
  for (int signal : kImmediateSignals)
    if (!StartedIgnored(signal)) Install(signal, OnImmediateEnd, 0);
  for (int signal : kEndSignals)
    if (!StartedIgnored(signal)) Install(signal, OnEndRequest, SA_RESTART);
  Install(SIGALRM, OnEndAlarm, 0);
  Install(SIGCONT, OnRequest, SA_RESTART);
  Install(SIGWINCH, OnRequest, SA_RESTART);
  gStopAllowed = !StartedIgnored(SIGTSTP);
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
  // A stop or continue from before (while another program had the terminal) is over.
  gStopRequested = 0;
  gContinued = 0;
  InstallTstpHandler();
  gArmed = 1;
}

void DisarmTerminalRestore() {
  gArmed = 0;
  if (gHandlersInstalled && gStopAllowed) SetDefaultAction(SIGTSTP);
}

int SignalPipeFd() {
  if (!gSignalPipeTried) {
    gSignalPipeTried = true;
    if (pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) gSignalPipe[0] = gSignalPipe[1] = -1;
    // Window changes are wanted even before the terminal is armed.
    if (!gHandlersInstalled) Install(SIGWINCH, OnRequest, SA_RESTART);
  }
  return gSignalPipe[0];
}

SignalRequests TakeSignalRequests() {
  if (gSignalPipe[0] >= 0) {
    char buffer[64];
    for (;;) {
      ssize_t n = read(gSignalPipe[0], buffer, sizeof buffer);
      if (n > 0) continue;
      if (n < 0 && errno == EINTR) continue;
      break;
    }
  }
  SignalRequests requests;
  if (gWindowChanged) {
    gWindowChanged = 0;
    requests.windowChanged = true;
  }
  if (gStopRequested) {
    gStopRequested = 0;
    requests.stop = true;
  }
  if (gContinued) {
    gContinued = 0;
    requests.continued = true;
  }
  requests.end = gEndSignal;
  return requests;
}

bool SignalRequestWaiting() {
  return gWindowChanged || gStopRequested || gContinued || gEndSignal;
}

bool StopForJobControl() {
  if (!gStopAllowed) return false;
  SetDefaultAction(SIGTSTP);
  Unblock(SIGTSTP);
  raise(SIGTSTP);  // the program stands still here until it is continued
  gContinued = 0;
  return true;
}

void EndWithSignal(int signal) {
  alarm(0);
  SetDefaultAction(signal);
  Unblock(signal);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace kalmo::toolkit
