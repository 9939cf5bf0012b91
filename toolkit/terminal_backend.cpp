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
// events with SGR coordinates, modifyOtherKeys (Ctrl-Enter, Ctrl-Backspace, Ctrl-Tab).
constexpr std::string_view kEnterBytes =
    "\x1b[?1049h\x1b[?7l\x1b[?1002h\x1b[?1006h\x1b[>4;1m";
// Everything of kEnterBytes undone, colours reset, the cursor shown in its usual shape.
constexpr std::string_view kLeaveBytes =
    "\x1b[>4;0m\x1b[?1006l\x1b[?1002l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

constexpr char kBell = '\a';
// A sound at least this long rings the bell; shorter blips stay silent.
constexpr int kBellMinimumMs = 50;
// After the terminal hung up (and SIGHUP was ignored), waits read Esc so that the program
// unwinds its dialogs; one that keeps waiting after that many is ended.
constexpr int kMaxReadsAfterHangUp = 1000;

int64_t Now() { return platform::MonotonicMilliseconds(); }

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::Open(std::string* reason) {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    return Adopt(STDIN_FILENO, STDOUT_FILENO, false, reason);
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (reason) *reason = "this program needs a terminal, and it has none";
    return nullptr;
  }
  return Adopt(fd, fd, true, reason);
}

std::unique_ptr<TerminalBackend> TerminalBackend::OpenOn(int terminalFd, std::string* reason) {
  return Adopt(terminalFd, terminalFd, false, reason);
}

std::unique_ptr<TerminalBackend> TerminalBackend::Adopt(int inputFd, int outputFd, bool ownsFd,
                                                        std::string* reason) {
  termios saved;
  if (!isatty(inputFd) || !isatty(outputFd) || tcgetattr(inputFd, &saved) != 0) {
    if (ownsFd) close(inputFd);
    if (reason) *reason = "this program needs a terminal, and it has none";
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
  WindowChangeFd();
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
    DecodedInput input = DecodeInput(pending_, DecoderContext{delayPassed, eraseIsDel_});
    if (input.kind == DecodedInput::Kind::NeedMore) return false;
    pending_.erase(0, input.used);
    if (input.kind == DecodedInput::Kind::Key) {
      *event = InputEvent{InputEvent::Kind::Key, input.key, 0, 0};
      return true;
    }
    if (input.kind == DecodedInput::Kind::Click) {
      *event = InputEvent{InputEvent::Kind::Click, input.key, input.column, input.row};
      return true;
    }
  }
  return false;
}

// The terminal is gone. SIGHUP ends the program the usual way; when it is ignored, the
// program gets Esc until it gives up waiting.
bool TerminalBackend::HungUp(InputEvent* event) {
  if (readsAfterHangUp_ == 0) raise(SIGHUP);
  if (++readsAfterHangUp_ > kMaxReadsAfterHangUp) std::exit(1);
  *event = InputEvent{InputEvent::Kind::Key, kKeyEsc, 0, 0};
  return true;
}

bool TerminalBackend::WaitEvent(int timeoutMs, InputEvent* event) {
  if (readsAfterHangUp_ > 0) return HungUp(event);
  int64_t start = Now();
  int windowFd = WindowChangeFd();
  for (;;) {
    int64_t now = Now();
    bool delayPassed = now - lastByteAt_ >= kLoneEscDelayMs;
    if (TakePending(delayPassed, event)) return true;

    // Wait for input, the user's timeout, or the end of the lone-ESC delay.
    int wait = -1;
    if (timeoutMs >= 0) wait = static_cast<int>(std::max<int64_t>(0, start + timeoutMs - now));
    if (!pending_.empty()) {
      int escLeft = static_cast<int>(std::max<int64_t>(0, lastByteAt_ + kLoneEscDelayMs - now));
      wait = wait < 0 ? escLeft : std::min(wait, escLeft);
    }
    pollfd fds[2] = {{inputFd_, POLLIN, 0}, {windowFd, POLLIN, 0}};
    int ready = poll(fds, windowFd >= 0 ? 2 : 1, wait);
    if (ready < 0 && errno != EINTR) return false;

    if (windowFd >= 0 && (fds[1].revents & POLLIN) && TakeWindowChange()) {
      QuerySize();
      renderer_.Invalidate();
      *event = InputEvent{InputEvent::Kind::Resize, kKeyNone, columns_, rows_};
      return true;
    }
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      char buffer[512];
      ssize_t n = read(inputFd_, buffer, sizeof buffer);
      if (n > 0) {
        pending_.append(buffer, static_cast<size_t>(n));
        lastByteAt_ = Now();
        continue;
      }
      if (n == 0 || (errno != EINTR && errno != EAGAIN)) return HungUp(event);
      continue;
    }
    if (ready == 0 && timeoutMs >= 0 && Now() - start >= timeoutMs) {
      // The delay may have ended at the same moment: a lone ESC is still delivered.
      return TakePending(Now() - lastByteAt_ >= kLoneEscDelayMs, event);
    }
  }
}

void TerminalBackend::Play(std::span<const Tone> tones) {
  int64_t total = 0;
  for (const Tone& tone : tones) total += std::max(tone.milliseconds, 0);
  if (total >= kBellMinimumMs && active_) WriteAll(std::string_view(&kBell, 1));
}

void TerminalBackend::Delay(int ms) {
  if (ms > 0) platform::SleepMilliseconds(ms);
}

void TerminalBackend::Suspend() { Leave(); }

void TerminalBackend::Resume() {
  QuerySize();
  Enter();
}

}  // namespace kalmo::toolkit
