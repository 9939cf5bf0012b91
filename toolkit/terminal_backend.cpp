// Raw-mode terminal I/O: taking and giving back the terminal, reading and decoding input,
// presenting the screen, the bell.
#include "toolkit/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/clock.h"
#include "toolkit/key_decoder.h"
#include "toolkit/terminal_signals.h"

namespace kalmo::toolkit {

namespace {

// Alternate screen, no auto-wrap (so the bottom right cell can be written), mouse button
// events with SGR coordinates, modifyOtherKeys (Ctrl-Enter, Ctrl-Backspace, Ctrl-Tab), "meta
// sends escape" with its old value saved first (xterm sends Alt-T as ESC t, not as "ô"), and
// the application keypad (keypad Enter as SS3 M, not as LF).
constexpr std::string_view kEnterBytes =
    "\x1b[?1049h\x1b[?7l\x1b[?1002h\x1b[?1006h\x1b[>4;1m\x1b[?1036s\x1b[?1036h\x1b=";
// Everything of kEnterBytes undone ("meta sends escape" off, then back to the saved value
// where the terminal can save it), colours reset, the cursor shown in its usual shape.
constexpr std::string_view kLeaveBytes =
    "\x1b>\x1b[?1036l\x1b[?1036r\x1b[>4;0m\x1b[?1006l\x1b[?1002l\x1b[0m\x1b[0 q\x1b[?25h"
    "\x1b[?7h\x1b[?1049l";

constexpr char kBell = '\a';
// A sound at least this long rings the bell; shorter blips stay silent.
constexpr int kBellMinimumMs = 50;
// A window change is drawn once no further one came for this long, but no later than the
// second delay after the first (a window dragged for seconds is still followed).
constexpr int kResizeSettleMs = 30;
constexpr int kResizeLongestMs = 250;

int64_t Now() { return platform::MonotonicMilliseconds(); }

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::Open(std::string* reason,
                                                       TerminalProblem* problem) {
  auto refuse = [&](TerminalProblem why, const char* text) {
    if (reason) *reason = text;
    if (problem) *problem = why;
    return nullptr;
  };
  if (problem) *problem = TerminalProblem::None;
  int inputFd = STDIN_FILENO, outputFd = STDOUT_FILENO;
  const bool ownsFd = !(isatty(STDIN_FILENO) && isatty(STDOUT_FILENO));
  if (ownsFd) {
    inputFd = outputFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (inputFd < 0) return refuse(TerminalProblem::NoTerminal, "there is no terminal");
  }
  // TERM says whether the terminal understands cursor movement and colours at all.
  const char* term = std::getenv("TERM");
  const bool unset = term == nullptr || *term == '\0';
  if (unset || std::string_view(term) == "dumb") {
    if (ownsFd) close(inputFd);
    return unset ? refuse(TerminalProblem::TermNotSet, "TERM is not set")
                 : refuse(TerminalProblem::DumbTerminal, "the terminal is of type dumb (TERM)");
  }
  std::unique_ptr<TerminalBackend> backend = Adopt(inputFd, outputFd, ownsFd, reason);
  if (!backend && problem) *problem = TerminalProblem::NoTerminal;
  return backend;
}

std::unique_ptr<TerminalBackend> TerminalBackend::OpenOn(int terminalFd, std::string* reason) {
  return Adopt(terminalFd, terminalFd, false, reason);
}

std::unique_ptr<TerminalBackend> TerminalBackend::Adopt(int inputFd, int outputFd, bool ownsFd,
                                                        std::string* reason) {
  termios saved;
  if (!isatty(inputFd) || !isatty(outputFd) || tcgetattr(inputFd, &saved) != 0) {
    if (ownsFd) close(inputFd);
    if (reason) *reason = "there is no terminal";
    return nullptr;
  }
  std::unique_ptr<TerminalBackend> backend(new TerminalBackend(inputFd, outputFd, ownsFd, saved));
  backend->Enter();
  return backend;
}

TerminalBackend::TerminalBackend(int inputFd, int outputFd, bool ownsFd, const termios& saved)
    : inputFd_(inputFd), outputFd_(outputFd), ownsFd_(ownsFd), saved_(saved),
      // A disabled or DEL erase character means Backspace sends DEL (the usual case).
      eraseIsDel_(saved.c_cc[VERASE] != 0x08) {
  SignalPipeFd();
  QuerySize();
}

TerminalBackend::~TerminalBackend() {
  Leave();
  if (ownsFd_) close(inputFd_);
}

void TerminalBackend::Enter() {
  if (active_) return;
  termios raw = saved_;
  cfmakeraw(&raw);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(inputFd_, TCSANOW, &raw);
  ArmTerminalRestore(outputFd_, inputFd_, saved_, kLeaveBytes);
  WriteAll(kEnterBytes);
  renderer_.Invalidate();
  active_ = true;
}

void TerminalBackend::Leave() {
  if (!active_) return;
  DisarmTerminalRestore();
  WriteAll(kLeaveBytes);
  tcsetattr(inputFd_, TCSADRAIN, &saved_);
  active_ = false;
}

void TerminalBackend::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(outputFd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd writable{outputFd_, POLLOUT, 0};
      poll(&writable, 1, 100);
    } else {
      hungUp_ = errno == EIO || errno == ENXIO;
      return;  // the terminal is gone
    }
  }
}

void TerminalBackend::QuerySize() {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  }
}

void TerminalBackend::Present(const Screen& screen) {
  if (!active_) return;
  std::string out;
  renderer_.Render(screen, columns_, rows_, &out);
  WriteAll(out);
}

bool TerminalBackend::TakePending(bool delayPassed, InputEvent* event) {
  while (!pending_.empty()) {
    DecodedInput input =
        DecodeInput(pending_, DecoderContext{delayPassed, eraseIsDel_, discarding_, codePage_});
    if (input.kind == DecodedInput::Kind::NeedMore) return false;
    pending_.erase(0, input.used);
    discarding_ = input.discarding;
    if (input.kind == DecodedInput::Kind::Refused) RingBell();
    if (input.kind == DecodedInput::Kind::Key || input.kind == DecodedInput::Kind::Click) {
      *event = input.event;
      return true;
    }
  }
  return false;
}

bool TerminalBackend::TakeControl(InputEvent* event) {
  const SignalRequests requests = TakeSignalRequests();
  if (requests.end != 0 || hungUp_) {
    *event = InputEvent{};
    event->kind = InputEvent::Kind::End;
    event->signal = requests.end != 0 ? requests.end : SIGHUP;
    return true;
  }
  if (requests.stop) {
    SuspendProcess();
  } else if (requests.continued && active_) {
    // Stopped and continued from outside: whatever was done to the terminal meanwhile is
    // undone by taking it again.
    active_ = false;
    Enter();
    resizeDueAt_ = Now();
  }
  const int64_t now = Now();
  if (requests.windowChanged) {
    if (resizeFirstAt_ < 0) resizeFirstAt_ = now;
    resizeDueAt_ = std::min(now + kResizeSettleMs, resizeFirstAt_ + kResizeLongestMs);
  }
  if (resizeDueAt_ < 0 || now < resizeDueAt_) return false;
  resizeDueAt_ = resizeFirstAt_ = -1;
  QuerySize();
  renderer_.Invalidate();
  *event = InputEvent{};
  event->kind = InputEvent::Kind::Resize;
  event->column = columns_;
  event->row = rows_;
  return true;
}

bool TerminalBackend::PollControl(InputEvent* event) {
  if (!SignalRequestWaiting() && resizeDueAt_ < 0 && !hungUp_) return false;
  return TakeControl(event);
}

bool TerminalBackend::WaitEvent(int timeoutMs, InputEvent* event) {
  int64_t start = Now();
  int signalFd = SignalPipeFd();
  for (;;) {
    if (TakeControl(event)) return true;
    int64_t now = Now();
    bool delayPassed = now - lastByteAt_ >= kLoneEscDelayMs;
    if (TakePending(delayPassed, event)) return true;

    // Wait for input, a signal, the user's timeout, the end of the lone-ESC delay, or the
    // moment a window change has settled.
    int wait = -1;
    auto waitUntil = [&](int64_t moment) {
      int left = static_cast<int>(std::max<int64_t>(0, moment - now));
      wait = wait < 0 ? left : std::min(wait, left);
    };
    if (timeoutMs >= 0) waitUntil(start + timeoutMs);
    if (!pending_.empty()) waitUntil(lastByteAt_ + kLoneEscDelayMs);
    if (resizeDueAt_ >= 0) waitUntil(resizeDueAt_);
    pollfd fds[2] = {{inputFd_, POLLIN, 0}, {signalFd, POLLIN, 0}};
    int ready = poll(fds, signalFd >= 0 ? 2 : 1, wait);
    if (ready < 0 && errno != EINTR) return false;

    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      char buffer[4096];
      ssize_t n = read(inputFd_, buffer, sizeof buffer);
      if (n > 0) {
        pending_.append(buffer, static_cast<size_t>(n));
        lastByteAt_ = Now();
        continue;
      }
      if (n == 0 || (errno != EINTR && errno != EAGAIN)) hungUp_ = true;
      continue;
    }
    if (timeoutMs >= 0 && Now() - start >= timeoutMs) {
      // The delay may have ended at the same moment: a lone ESC is still delivered.
      if (TakeControl(event)) return true;
      return TakePending(Now() - lastByteAt_ >= kLoneEscDelayMs, event);
    }
  }
}

void TerminalBackend::Play(std::span<const Tone> tones) {
  int64_t total = 0;
  for (const Tone& tone : tones) total += std::max(tone.milliseconds, 0);
  if (total >= kBellMinimumMs) RingBell();
}

void TerminalBackend::RingBell() {
  if (active_) WriteAll(std::string_view(&kBell, 1));
}

void TerminalBackend::SetCodePage(const CodePage& page) {
  codePage_ = &page;
  renderer_.SetCodePage(page);
}

void TerminalBackend::Delay(int ms) {
  if (ms > 0) platform::SleepMilliseconds(ms);
}

void TerminalBackend::Suspend() { Leave(); }

void TerminalBackend::Resume() {
  QuerySize();
  Enter();
}

void TerminalBackend::SuspendProcess() {
  if (!active_) return;
  Leave();
  StopForJobControl();
  QuerySize();
  Enter();
  resizeDueAt_ = Now();
}

}  // namespace kalmo::toolkit
