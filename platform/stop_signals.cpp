// The stop signals of an unattended job: handlers that note the signal, and the end by it.
#include "platform/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace kalmo::platform {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCount = sizeof kStopSignals / sizeof kStopSignals[0];

volatile sig_atomic_t gStopSignal = 0;
// The actions before the scope, and whether the scope replaced them (a signal ignored at start
// keeps being ignored). Set before the handlers are installed, read by them.
struct sigaction gPrevious[kCount];
bool gInstalled[kCount] = {};

int IndexOf(int signal) {
  for (int i = 0; i < kCount; ++i)
    if (kStopSignals[i] == signal) return i;
  return -1;
}

// Async-signal-safe: sigaction, raise.
void OnStopSignal(int signal) {
  if (gStopSignal == 0) {
    gStopSignal = signal;
    return;
  }
  // Told again while the job is still on its way out: the earlier action takes it over, as
  // soon as this handler returns (the signal is blocked until then).
  const int index = IndexOf(signal);
  if (index >= 0) sigaction(signal, &gPrevious[index], nullptr);
  raise(signal);
}

}  // namespace

StopSignalScope::StopSignalScope() {
  gStopSignal = 0;
  for (int i = 0; i < kCount; ++i) {
    gInstalled[i] = false;
    if (sigaction(kStopSignals[i], nullptr, &gPrevious[i]) != 0) continue;
    if (gPrevious[i].sa_handler == SIG_IGN) continue;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int s : kStopSignals) sigaddset(&action.sa_mask, s);
    gInstalled[i] = sigaction(kStopSignals[i], &action, nullptr) == 0;
  }
}

StopSignalScope::~StopSignalScope() {
  for (int i = 0; i < kCount; ++i)
    if (gInstalled[i]) sigaction(kStopSignals[i], &gPrevious[i], nullptr);
}

int StopSignal() noexcept { return gStopSignal; }

const char* StopSignalName(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal";
  }
}

void EndByStopSignal(int signal) {
  std::fflush(nullptr);
  struct sigaction standard;
  std::memset(&standard, 0, sizeof standard);
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace kalmo::platform
