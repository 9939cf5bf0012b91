// The terminal backend: the program's controlling terminal in raw mode, on the alternate
// screen, with mouse reports (button events, SGR coordinates) and xterm's modifyOtherKeys on,
// drawn by the TerminalRenderer and read through the key decoder. Waiting for input blocks in
// poll(), so an idle program uses no processor time. Everything it changes on the terminal is
// undone on every way out: destruction, exit(), and SIGINT, SIGTERM, SIGHUP, SIGQUIT.
#pragma once

#include <termios.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/terminal_output.h"

namespace kalmo::toolkit {

class TerminalBackend : public Backend {
 public:
  // Takes the terminal: stdin and stdout when both are terminals, else /dev/tty. Null when the
  // program has no terminal (run from cron, input or output redirected without a tty), with a
  // one-line reason in *reason when reason is not null.
  static std::unique_ptr<TerminalBackend> Open(std::string* reason = nullptr);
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
  void Play(std::span<const Tone> tones) override;
  void Delay(int ms) override;
  bool IsHeadless() const override { return false; }
  void Suspend() override;
  void Resume() override;

 private:
  TerminalBackend(int inputFd, int outputFd, bool ownsFd, const termios& saved);
  static std::unique_ptr<TerminalBackend> Adopt(int inputFd, int outputFd, bool ownsFd,
                                               std::string* reason);

  void Enter();
  void Leave();
  void WriteAll(std::string_view bytes);
  void QuerySize();
  // Takes one key or click out of the bytes read so far; false when they hold none (yet).
  bool TakePending(bool delayPassed, InputEvent* event);
  bool HungUp(InputEvent* event);

  int inputFd_;
  int outputFd_;
  bool ownsFd_;
  termios saved_;
  bool eraseIsDel_;
  bool active_ = false;
  int columns_ = 80;
  int rows_ = 25;
  TerminalRenderer renderer_;
  std::string pending_;
  int64_t lastByteAt_ = 0;
  int readsAfterHangUp_ = 0;
};

}  // namespace kalmo::toolkit
