// The terminal backend on a pseudo-terminal: what it sets up and undoes (on destruction,
// exit() and a fatal signal), input split over reads, the lone ESC, clicks, resizes, the
// too-small message, the bell, and handing the terminal to another program.
#include "toolkit/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "toolkit/key_decoder.h"

namespace kalmo::toolkit {
namespace {

// A pseudo-terminal: the test plays the terminal on the master side, the backend gets the
// slave side.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    SetSize(80, 25);
  }
  ~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }

  bool ok() const { return master_ >= 0 && slave_ >= 0; }
  int slave() const { return slave_; }

  void SetSize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
  }

  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Everything the backend wrote, until needle has appeared (or a second passed).
  std::string ReadUntil(std::string_view needle) {
    std::string seen;
    int64_t deadline = platform::MonotonicMilliseconds() + 1000;
    while (seen.find(needle) == std::string::npos && platform::MonotonicMilliseconds() < deadline) {
      pollfd readable{master_, POLLIN, 0};
      poll(&readable, 1, 20);
      char buffer[4096];
      ssize_t n;
      while ((n = read(master_, buffer, sizeof buffer)) > 0) seen.append(buffer, static_cast<size_t>(n));
    }
    return seen;
  }

  termios Modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

constexpr std::string_view kEnter = "\x1b[?1049h\x1b[?7l\x1b[?1002h\x1b[?1006h\x1b[>4;1m";
constexpr std::string_view kLeave =
    "\x1b[>4;0m\x1b[?1006l\x1b[?1002l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

bool Cooked(const termios& modes) { return (modes.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG); }

TEST(TerminalBackend, TakesTheTerminalAndGivesItBack) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_TRUE(Cooked(pty.Modes()));
  {
    auto backend = TerminalBackend::OpenOn(pty.slave());
    ASSERT_TRUE(backend);
    EXPECT_NE(pty.ReadUntil(kEnter).find(kEnter), std::string::npos);
    termios raw = pty.Modes();
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (IXON | ICRNL), 0u);
    EXPECT_EQ(raw.c_cc[VMIN], 1);
    EXPECT_EQ(backend->Columns(), 80);
    EXPECT_EQ(backend->Rows(), 25);

    backend->Suspend();
    EXPECT_NE(pty.ReadUntil(kLeave).find(kLeave), std::string::npos);
    EXPECT_TRUE(Cooked(pty.Modes()));
    backend->Resume();
    EXPECT_NE(pty.ReadUntil(kEnter).find(kEnter), std::string::npos);
    EXPECT_FALSE(Cooked(pty.Modes()));
  }
  EXPECT_NE(pty.ReadUntil(kLeave).find(kLeave), std::string::npos);
  EXPECT_TRUE(Cooked(pty.Modes()));
  int notATerminal = open("/dev/null", O_RDONLY | O_CLOEXEC);
  EXPECT_FALSE(TerminalBackend::OpenOn(notATerminal));
  close(notATerminal);
}

// The terminal comes back when the program ends without destroying the backend.
TEST(TerminalBackend, ExitAndFatalSignalsRestoreTheTerminal) {
  for (int signal : {0, SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto backend = TerminalBackend::OpenOn(pty.slave());
      if (!backend) _exit(3);
      if (signal == 0) std::exit(7);
      kill(getpid(), signal);
      _exit(4);  // not reached: the signal ends the program
    }
    std::string output = pty.ReadUntil(kLeave);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (signal == 0) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 7);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << signal;
      EXPECT_EQ(WTERMSIG(status), signal);
    }
    EXPECT_NE(output.find(kLeave), std::string::npos) << signal;
    EXPECT_TRUE(Cooked(pty.Modes())) << signal;
  }
}

TEST(TerminalBackend, InputSplitOverReadsEscDelayAndClicks) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  auto backend = TerminalBackend::OpenOn(pty.slave());
  ASSERT_TRUE(backend);
  InputEvent event;

  pty.Type("\x1b[1;5");
  EXPECT_FALSE(backend->WaitEvent(0, &event));
  pty.Type("A");
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.kind, InputEvent::Kind::Key);
  EXPECT_EQ(event.key, 0x8D00);

  pty.Type("\x1b");
  int64_t start = platform::MonotonicMilliseconds();
  ASSERT_TRUE(backend->WaitEvent(-1, &event));
  EXPECT_EQ(event.key, kKeyEsc);
  EXPECT_GE(platform::MonotonicMilliseconds() - start, kLoneEscDelayMs - 1);

  pty.Type("\x1bx\x1b[<2;20;7M\x1b[<2;20;7m" "q");
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.key, 0x2D00);
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.kind, InputEvent::Kind::Click);
  EXPECT_EQ(event.key, kKeyClickRight);
  EXPECT_EQ(event.column, 20);
  EXPECT_EQ(event.row, 7);
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.key, 0x1071);
  EXPECT_FALSE(backend->WaitEvent(0, &event));
}

TEST(TerminalBackend, ResizeRedrawsAndSmallWindowsAreAskedToGrow) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  auto backend = TerminalBackend::OpenOn(pty.slave());
  ASSERT_TRUE(backend);
  Screen screen;
  screen.PutText(1, 1, "Files", 0x1F);
  backend->Present(screen);
  EXPECT_NE(pty.ReadUntil("Files").find("Files"), std::string::npos);

  // The window shrinks: the kernel signals the terminal's foreground group (not this test).
  pty.SetSize(70, 20);
  raise(SIGWINCH);
  InputEvent event;
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.kind, InputEvent::Kind::Resize);
  EXPECT_EQ(event.column, 70);
  EXPECT_EQ(event.row, 20);
  backend->Present(screen);
  std::string message = pty.ReadUntil("at least 80 x 25");
  EXPECT_NE(message.find("Please make this window at least 80 x 25"), std::string::npos);
  EXPECT_EQ(message.find("Files"), std::string::npos);

  pty.SetSize(80, 25);
  raise(SIGWINCH);
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.kind, InputEvent::Kind::Resize);
  backend->Present(screen);
  EXPECT_NE(pty.ReadUntil("Files").find("Files"), std::string::npos);
}

TEST(TerminalBackend, BellRingsForLongSoundsOnly) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  auto backend = TerminalBackend::OpenOn(pty.slave());
  ASSERT_TRUE(backend);
  pty.ReadUntil(kEnter);
  const Tone blip[] = {{500, 5}, {1000, 5}};
  const Tone invalidKey[] = {{50, 100}, {0, 50}, {50, 100}, {0, 50}};
  backend->Play(blip);
  backend->Play(invalidKey);
  backend->Play(blip);
  backend.reset();
  std::string output = pty.ReadUntil(kLeave);
  EXPECT_EQ(std::count(output.begin(), output.end(), '\a'), 1);
}

}  // namespace
}  // namespace kalmo::toolkit
