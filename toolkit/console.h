// The console: the screen, its backend, and the program's own type-ahead queue of 16 keys and
// clicks (what the BIOS keyboard buffer was). Every wait for a key in both programs ends up in
// ReadEvent() here; it presents the screen first and then blocks in the backend.
//
// The console also answers what the terminal does to a running program, for every screen
// built on the toolkit alike:
//   - a window change: with a rows rule the screen takes the rows the rule gives for the
//     terminal's new height and everything open is laid out again (screen_layout.h); the
//     screen is drawn afresh either way. While the terminal is smaller than the screen, it
//     shows a request for a larger window and typed keys are dropped.
//   - the suspend key (Ctrl-Z) and SIGTSTP: the terminal goes back and the program stops; once
//     continued, everything is drawn afresh.
//   - an end request (SIGHUP, SIGTERM, a terminal that hung up): the end hooks keep the work,
//     the terminal goes back, and the program ends with that signal.
// Long runs that never wait for a key meet window changes and end requests at Flush().
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo::toolkit {

class Window;

// Something drawn straight on the screen rather than in a window (a backdrop, a menu bar's
// row), painted again after the screen changed its rows. depth: the windows that were open
// on the screen when it was registered; it is painted after as many windows are back.
struct ScreenPainter {
  int id = 0;
  int depth = 0;
  std::function<void()> paint;
};

class Console {
 public:
  // rows: ScreenRows, chosen by the caller from the backend's size.
  Console(Backend& backend, int rows);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Backend& backend() { return backend_; }
  int Rows() const { return screen_.Rows(); }
  bool IsHeadless() const { return backend_.IsHeadless(); }

  // How ScreenRows follows the terminal: the rows the rule gives for the terminal's rows.
  // Without a rule the screen keeps the rows it was made with.
  void SetRowsRule(std::function<int(int terminalRows)> rule) { rowsRule_ = std::move(rule); }
  // Gives the screen another number of rows and lays out again what is open: every window and
  // painter, the status row (the last row) and the cursor (screen_layout.h).
  void ChangeRows(int rows);

  // Presents the screen; first answers a window change or end request that came meanwhile.
  void Flush();

  // Waits for the next key or click (flushes first) and returns it. Window changes and end
  // requests that come meanwhile are answered here (above) and never returned.
  InputEvent ReadEvent();
  // True when a key or click is waiting (in the queue or already sent by the terminal).
  bool KeyWaiting();
  // Puts a key (or a click) at the tail of the type-ahead queue; dropped when the queue holds 16.
  void PushKey(KeyCode key) { PushEvent(InputEvent::OfKey(key)); }
  void PushEvent(const InputEvent& event);
  // Empties the queue and discards input already waiting.
  void DrainKeys();

  // The key that stops the program for job control when it is read (Ctrl-Z, unless the
  // program gives the key a meaning of its own); kKeyNone: no key does.
  void SetSuspendKey(KeyCode key) { suspendKey_ = key; }

  // Waits ms milliseconds after presenting the screen; keys that arrive meanwhile are kept.
  void Delay(int ms);
  void Play(std::initializer_list<Tone> tones);
  void Play(std::span<const Tone> tones);

  // External programs: hand the terminal over completely, and take it back (every mode, the
  // terminal's current size, a full redraw).
  void Suspend();
  void Resume();

  // Painters of what lies outside windows; the id removes it again. ScreenPainterScope does
  // both for a lifetime.
  int AddPainter(std::function<void()> paint);
  void RemovePainter(int id);

  // End hooks: run on the main path, newest first, when the program is told to end, before
  // the terminal goes back. A hook returns a note for standard error ("" for none), printed
  // once the terminal is back. EndHookScope registers one for a lifetime.
  int AddEndHook(std::function<std::string()> hook);
  void RemoveEndHook(int id);
  std::vector<std::string> RunEndHooks();
  // The toolkit switches in force on this console (all off until the program sets them). An
  // explode delay outside 1..20 is brought into that range.
  const ToolkitSettings& Settings() const { return settings_; }
  void ApplySettings(const ToolkitSettings& settings);

  // The windows open on this console's screen, lowest first; Window::Open and Close keep it.
  std::vector<Window*>& OpenWindows() { return openWindows_; }

 private:
  bool TakeEvent(int timeoutMs);
  void AnswerControl(const InputEvent& event);  // Resize and End
  void FollowTerminalSize();
  [[noreturn]] void End(int signal);
  bool TerminalTooSmall() const;

  Backend& backend_;
  Screen screen_;
  static constexpr int kQueueSize = 16;
  InputEvent queue_[kQueueSize] = {};
  int queueHead_ = 0;
  int queueCount_ = 0;
  KeyCode suspendKey_ = kKeyNone;
  std::function<int(int)> rowsRule_;
  std::vector<ScreenPainter> painters_;
  std::vector<std::pair<int, std::function<std::string()>>> endHooks_;
  int nextId_ = 1;
  bool answering_ = false;  // inside AnswerControl: Flush does not poll again
  ToolkitSettings settings_;
  std::vector<Window*> openWindows_;
};

// A painter or an end hook registered with the console while this object lives.
template <typename Callback, int (Console::*Add)(Callback), void (Console::*Remove)(int)>
class ConsoleRegistration {
 public:
  ConsoleRegistration(Console& console, Callback callback)
      : console_(console), id_((console.*Add)(std::move(callback))) {}
  ~ConsoleRegistration() { (console_.*Remove)(id_); }
  ConsoleRegistration(const ConsoleRegistration&) = delete;
  ConsoleRegistration& operator=(const ConsoleRegistration&) = delete;

 private:
  Console& console_;
  int id_;
};

using ScreenPainterScope =
    ConsoleRegistration<std::function<void()>, &Console::AddPainter, &Console::RemovePainter>;
using EndHookScope =
    ConsoleRegistration<std::function<std::string()>, &Console::AddEndHook, &Console::RemoveEndHook>;

}  // namespace kalmo::toolkit
