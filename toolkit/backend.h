// The small backend interface between the cell screen and the outside world. Output: present
// the screen (only changed cells), place and shape the cursor. Input: events -- keys, clicks,
// window changes and end requests (toolkit/input_event.h).
// Sound: tones. The terminal backend and the headless test backend both implement it.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/input_event.h"
#include "toolkit/screen.h"

namespace kalmo::toolkit {

struct Tone {
  int hertz = 0;   // 0 = silence (a pause)
  int milliseconds = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Size of the terminal (or of the headless screen).
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;

  // Brings the display in line with the screen, writing only what changed since the last call
  // (everything after Invalidate), then places and shapes the cursor.
  virtual void Present(const Screen& screen) = 0;
  virtual void Invalidate() = 0;

  // Waits up to timeoutMs (-1: as long as it takes, without using processor time) for input.
  // False on timeout.
  virtual bool WaitEvent(int timeoutMs, InputEvent* event) = 0;

  // Plays a sequence of tones (one sound). The terminal rings its bell once for a long sound
  // (the error and invalid-key sounds) and stays silent for short blips.
  virtual void Play(std::span<const Tone> tones) = 0;

  // Waits ms milliseconds (the headless backend only records the wait).
  virtual void Delay(int ms) = 0;

  virtual bool IsHeadless() const = 0;

  // A Resize or End event that came meanwhile, taken without reading any input (so typed keys
  // keep their place): what a long run without key waits asks at each screen update. False
  // when there is none.
  virtual bool PollControl(InputEvent* event) = 0;

  // Hands the terminal back for an external program (main screen, cooked mode, echo, cursor
  // shown, mouse and extended keys off, line wrap on) and takes it again afterwards (raw mode
  // and every mode back; the caller redraws).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Job control (Ctrl-Z): hands the terminal back, stops the program, and once it is
  // continued takes the terminal again; the next wait reports a Resize so that everything is
  // drawn afresh.
  virtual void SuspendProcess() = 0;
};

}  // namespace kalmo::toolkit
