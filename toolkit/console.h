// The console: the screen, its backend, and the program's own type-ahead queue of 16 key codes
// (what the BIOS keyboard buffer was). Every wait for a key in both programs ends up in
// ReadKey() here; it presents the screen first and then blocks in the backend.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo::toolkit {

class Window;

struct ClickPosition {
  int column = 0;
  int row = 0;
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

  void Flush();  // presents the screen

  // Waits for the next key or click (flushes first). A click gives kKeyClickLeft or
  // kKeyClickRight; its position is then LastClick().
  KeyCode ReadKey();
  // True when a key or click is waiting (in the queue or already sent by the terminal).
  bool KeyWaiting();
  // Puts a key at the tail of the type-ahead queue; dropped when the queue holds 16.
  void PushKey(KeyCode key);
  // Empties the queue and discards input already waiting.
  void DrainKeys();
  ClickPosition LastClick() const { return lastClick_; }

  // Waits ms milliseconds after presenting the screen; keys that arrive meanwhile are kept.
  void Delay(int ms);
  void Play(std::initializer_list<Tone> tones);
  void Play(std::span<const Tone> tones);

  // External programs: hand the terminal over and take it back.
  void Suspend();
  void Resume();

  // The toolkit switches in force on this console (all off until the program sets them). An
  // explode delay outside 1..20 is brought into that range.
  const ToolkitSettings& Settings() const { return settings_; }
  void ApplySettings(const ToolkitSettings& settings);

  // The windows open on this console's screen, lowest first; Window::Open and Close keep it.
  std::vector<Window*>& OpenWindows() { return openWindows_; }

 private:
  bool TakeEvent(int timeoutMs);

  Backend& backend_;
  Screen screen_;
  static constexpr int kQueueSize = 16;
  KeyCode queue_[kQueueSize] = {};
  ClickPosition queueClicks_[kQueueSize] = {};
  int queueHead_ = 0;
  int queueCount_ = 0;
  ClickPosition lastClick_;
  ToolkitSettings settings_;
  std::vector<Window*> openWindows_;
};

}  // namespace kalmo::toolkit
