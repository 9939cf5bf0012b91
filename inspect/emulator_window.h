// The emulator on a full-screen window without frame: the viewers feed it bytes, the cells it
// drew are copied onto the window, and the bell plays one rising tone through the program's
// sound sink. The text cursor is hidden while the window is up.
#pragma once

#include <cstdint>
#include <memory>

#include "frame/ui.h"
#include "inspect/cell_grid.h"
#include "inspect/terminal_emulator.h"
#include "toolkit/window.h"

namespace kalmo {

// The bell of a screen file: one sound rising from 1000 to 3000 Hz.
void RisingTone(Ui& ui);

class EmulatorWindow {
 public:
  // The window covers the whole screen in attr; the emulator is reset.
  EmulatorWindow(Ui& ui, uint8_t attr);
  ~EmulatorWindow();
  EmulatorWindow(const EmulatorWindow&) = delete;
  EmulatorWindow& operator=(const EmulatorWindow&) = delete;

  // False when the window cannot be opened.
  bool Open();
  TerminalEmulator& Emulator() { return emulator_; }
  // Copies what the emulator drew onto the window.
  void Show();
  // Show(), "Press any key to continue." on the bottom row, a key, and the window closed.
  void WaitAndClose();

 private:
  Ui& ui_;
  toolkit::Window window_;
  CellGrid grid_;
  TerminalEmulator emulator_;
  toolkit::CursorShape cursorShape_;
};

}  // namespace kalmo
