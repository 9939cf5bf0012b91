// The terminal backend on a pseudo-terminal: what it sets up and undoes (on destruction,
// exit(), a crash, an end request and a stop for job control), input split over reads, the
// lone ESC, clicks, resizes (a storm of them settling into one), the too-small message, the
// bell, the display code page both ways, and handing the terminal to another program.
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
#include "toolkit/code_page.h"
#include "toolkit/console.h"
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

// Alternate screen, no wrap, mouse, modifyOtherKeys, meta sends escape (saved, then on), the
// application keypad; and all of it undone.
constexpr std::string_view kEnter =
    "\x1b[?1049h\x1b[?7l\x1b[?1002h\x1b[?1006h\x1b[>4;1m\x1b[?1036s\x1b[?1036h\x1b=";
constexpr std::string_view kLeave =
    "\x1b>\x1b[?1036l\x1b[?1036r\x1b[>4;0m\x1b[?1006l\x1b[?1002l\x1b[0m\x1b[0 q\x1b[?25h"
    "\x1b[?7h\x1b[?1049l";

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

// The terminal comes back when the program ends without destroying the backend: exit(), a
// crash or SIGINT/SIGQUIT at once from the handler; SIGHUP and SIGTERM on the main path, after
// the end hooks kept the work (the hook's mark comes before the restore bytes). The program
// still ends with its signal.
TEST(TerminalBackend, EveryEndRestoresTheTerminal) {
  const struct {
    int signal;
    bool keepsWork;
  } cases[] = {{0, false},       {SIGINT, false},  {SIGQUIT, false}, {SIGSEGV, false}, {SIGABRT, false},
               {SIGBUS, false},  {SIGFPE, false},  {SIGILL, false},  {SIGTERM, true},  {SIGHUP, true}};
  for (const auto& c : cases) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto backend = TerminalBackend::OpenOn(pty.slave());
      if (!backend) _exit(3);
      Console console(*backend, 25);
      EndHookScope hook(console, [&pty] {
        [[maybe_unused]] ssize_t n = write(pty.slave(), "<work kept>", 11);
        return std::string();
      });
      if (c.signal == 0) std::exit(7);
      kill(getpid(), c.signal);
      console.ReadEvent();  // an end request is answered here
      _exit(4);           // not reached
    }
    std::string output = pty.ReadUntil(kLeave);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (c.signal == 0) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 7);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << c.signal;
      EXPECT_EQ(WTERMSIG(status), c.signal);
    }
    size_t restored = output.find(kLeave);
    EXPECT_NE(restored, std::string::npos) << c.signal;
    size_t kept = output.find("<work kept>");
    EXPECT_EQ(kept != std::string::npos, c.keepsWork) << c.signal;
    if (c.keepsWork) {
      EXPECT_LT(kept, restored) << c.signal;
    }
    EXPECT_TRUE(Cooked(pty.Modes())) << c.signal;
  }
}

// SIGTSTP and the suspend key: the terminal is given back whole before the program stops, and
// taken again (raw mode, every mode) once it is continued, with a redraw.
TEST(TerminalBackend, StopAndContinueGiveTheTerminalBackAndTakeIt) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setpgid(0, 0);  // a group of its own, so that a stop is a real stop
    auto backend = TerminalBackend::OpenOn(pty.slave());
    if (!backend) _exit(3);
    Console console(*backend, 25);
    console.SetSuspendKey(kKeyCtrlZ);
    console.screen().PutText(1, 1, "drawn", 0x07);
    [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
    while (console.ReadEvent().key != 0x1071) {
    }
    _exit(0);
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_NE(pty.ReadUntil("drawn").find("drawn"), std::string::npos);

  for (int round = 0; round < 2; ++round) {
    if (round == 0) {
      kill(child, SIGTSTP);
    } else {
      pty.Type("");  // Ctrl-Z
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << round;
    EXPECT_NE(pty.ReadUntil(kLeave).find(kLeave), std::string::npos) << round;
    EXPECT_TRUE(Cooked(pty.Modes())) << round;

    kill(child, SIGCONT);
    std::string again = pty.ReadUntil("drawn");
    EXPECT_NE(again.find(kEnter), std::string::npos) << round;
    EXPECT_NE(again.find("drawn"), std::string::npos) << "no redraw after continuing, round " << round;
    EXPECT_FALSE(Cooked(pty.Modes())) << round;
  }
  pty.Type("q");
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(ready[0]);
  close(ready[1]);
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
  EXPECT_TRUE(event.IsRightClick());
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

  // A storm of window changes is one Resize once they settle.
  pty.SetSize(80, 25);
  for (int i = 0; i < 100; ++i) raise(SIGWINCH);
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.kind, InputEvent::Kind::Resize);
  EXPECT_EQ(event.row, 25);
  EXPECT_FALSE(backend->WaitEvent(100, &event));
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

TEST(TerminalBackend, DrawsAndReadsInTheDisplayCodePage) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  auto backend = TerminalBackend::OpenOn(pty.slave());
  ASSERT_TRUE(backend);
  backend->SetCodePage(*FindCodePage("866"));
  pty.ReadUntil(kEnter);
  // "Сеть" in code page 866, after the screen's own « and ».
  Screen screen;
  screen.PutText(1, 1, "\xAE\xAF", 0x07, GlyphSet::Drawing);
  screen.PutText(4, 1, "\x91\xA5\xE2\xEC", 0x07);
  backend->Present(screen);
  const std::string shown = pty.ReadUntil("\u0421\u0435\u0442\u044C");
  EXPECT_NE(shown.find("\u00AB\u00BB \u0421\u0435\u0442\u044C"), std::string::npos);

  // Ж types its byte; the euro sign, which 866 lacks, rings the bell and types nothing.
  InputEvent event;
  pty.Type("\u0416\u20AC" "a");
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.kind, InputEvent::Kind::Key);
  EXPECT_EQ(event.key, 0x0086);
  ASSERT_TRUE(backend->WaitEvent(1000, &event));
  EXPECT_EQ(event.key, 0x1E61);
  EXPECT_NE(pty.ReadUntil("\a").find('\a'), std::string::npos);
}

}  // namespace
}  // namespace kalmo::toolkit
