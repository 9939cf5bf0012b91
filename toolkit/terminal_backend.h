// The terminal backend: the program's controlling terminal in raw mode, on the alternate
// screen, with mouse reports (button events, SGR coordinates), xterm's modifyOtherKeys,
// "meta sends escape" (so that Alt-letter arrives as ESC + letter) and the application keypad
// on, drawn by the TerminalRenderer and read through the key decoder. Waiting for input blocks
// in poll(), so an idle program uses no processor time. Everything it changes on the terminal
// is undone on every way out: destruction, exit(), a crash, the end signals, a stop for job
// control and a hand-over to another program (terminal_signals.h).
//
// The display code page (code_page.h) is applied here and nowhere else: text cells are drawn
// in it and typed characters become its bytes; a typed character it lacks rings the bell, as
// an invalid key does.
//
// Window changes reach the program as one Resize event once they settle (a storm of them
// costs one redraw); SIGTSTP stops the program with the terminal given back and the next wait
// after SIGCONT reports a Resize; SIGHUP, SIGTERM and a terminal that hung up are an End
// event, so that the program can keep its work before it ends.
#pragma once

#include <termios.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/terminal_output.h"

namespace kalmo::toolkit {

// Why Open gave no backend.
enum class TerminalProblem : uint8_t {
  None,
  NoTerminal,    // no terminal at all (run from cron, input and output redirected, no tty)
  TermNotSet,    // TERM is unset or empty: nothing says the terminal understands escape codes
  DumbTerminal,  // TERM=dumb: a terminal without cursor movement or colours
};

class TerminalBackend : public Backend {
 public:
  // Takes the terminal: stdin and stdout when both are terminals, else /dev/tty. Null when the
  // program has no terminal it can draw on, with a one-line reason in *reason and the kind of
  // problem in *problem (either may be null).
  static std::unique_ptr<TerminalBackend> Open(std::string* reason = nullptr,
                                               TerminalProblem* problem = nullptr);
  // Takes the terminal open on terminalFd for input and output (a pseudo-terminal in tests);
  // the descriptor stays the caller's. Null when it is no terminal.
  static std::unique_ptr<TerminalBackend> OpenOn(int terminalFd, std::string* reason = nullptr);

  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  int Columns() const override { return columns_; }
  int Rows() const override { return rows_; }
  void Present(const Screen& screen) override;
  void Invalidate() override { renderer_.Invalidate(); }
  // A window change gives a Resize event with the new size in column and row.
  bool WaitEvent(int timeoutMs, InputEvent* event) override;
  bool PollControl(InputEvent* event) override;
  void Play(std::span<const Tone> tones) override;
  void Delay(int ms) override;
  bool IsHeadless() const override { return false; }
  void Suspend() override;
  void Resume() override;
  void SuspendProcess() override;

  // The display code page (437 until set); the screen is drawn afresh in it.
  void SetCodePage(const CodePage& page);

 private:
  TerminalBackend(int inputFd, int outputFd, bool ownsFd, const termios& saved);
  static std::unique_ptr<TerminalBackend> Adopt(int inputFd, int outputFd, bool ownsFd,
                                               std::string* reason);

  void Enter();
  void Leave();
  void WriteAll(std::string_view bytes);
  void RingBell();
  void QuerySize();
  // Takes one key or click out of the bytes read so far; false when they hold none (yet).
  bool TakePending(bool delayPassed, InputEvent* event);
  // Answers the signal requests (a stop is carried out here) and gives the End or settled
  // Resize event they make; false when there is none yet.
  bool TakeControl(InputEvent* event);

  int inputFd_;
  int outputFd_;
  bool ownsFd_;
  termios saved_;
  bool eraseIsDel_;
  bool active_ = false;
  int columns_ = 80;
  int rows_ = 25;
  TerminalRenderer renderer_;
  const CodePage* codePage_ = &DefaultCodePage();
  std::string pending_;
  bool discarding_ = false;   // pending_ continues an over-long sequence being dropped
  int64_t lastByteAt_ = 0;
  int64_t resizeDueAt_ = -1;  // when the Resize of a window change is delivered; -1 none
  int64_t resizeFirstAt_ = -1;
  bool hungUp_ = false;
};

}  // namespace kalmo::toolkit
