// The emulator on a full-screen window.
#include "inspect/emulator_window.h"

#include <algorithm>
#include <array>

#include "frame/key_input.h"

namespace kalmo {

namespace {

// BottomFromEnd(0) ties the window's bottom to the last screen row, so the window still reaches it
// after the number of rows changed.
toolkit::WindowLayout FullScreen(Ui& ui, uint8_t attr) {
  toolkit::WindowLayout layout = toolkit::WindowLayout::Outer(1, 1, 80, ui.ScreenRows(), toolkit::FrameStyle::None);
  layout.insideAttr = attr;
  layout.frameAttr = attr;
  layout.mayExplode = false;
  layout.BottomFromEnd(0);
  return layout;
}

}  // namespace

void RisingTone(Ui& ui) {
  constexpr std::array<toolkit::Tone, 5> kSweep = {
      toolkit::Tone{1000, 12}, toolkit::Tone{1500, 12}, toolkit::Tone{2000, 12},
      toolkit::Tone{2500, 12}, toolkit::Tone{3000, 12}};
  ui.console.Play(kSweep);
}

// Members are built in the order the class declares them: grid_ has to come before emulator_,
// which draws into it. The cursor shape is noted here, before Open hides the cursor, so that it
// can be put back later.
EmulatorWindow::EmulatorWindow(Ui& ui, uint8_t attr)
    : ui_(ui),
      window_(ui.console, FullScreen(ui, attr)),
      grid_(80, ui.ScreenRows()),
      emulator_(grid_, [&ui] { RisingTone(ui); }),
      cursorShape_(ui.screen().Shape()) {
  // A new grid holds blanks in attribute 7; this gives cells the emulator never touches the
  // window's attribute.
  grid_.Fill(CellArea{1, 1, grid_.Columns(), grid_.Rows()}, Cell{' ', attr});
  // The screen keeps the rows it was drawn for; a screen that changed its rows shows as many of
  // them as fit.
  window_.OnReshape([this] { Show(); });
}

EmulatorWindow::~EmulatorWindow() {
  window_.Close();
  ui_.screen().SetCursorShape(cursorShape_);
}

// When the window does not open, the cursor is left as it was.
bool EmulatorWindow::Open() {
  if (!window_.Open()) return false;
  ui_.screen().SetCursorShape(toolkit::CursorShape::Hidden);
  return true;
}

void EmulatorWindow::Show() {
  toolkit::Screen& screen = ui_.screen();
  // A grid of 50 rows on a screen now at 25 shows its first 25; one of 25 rows on a screen of 50
  // fills only rows 1 to 25.
  const int rows = std::min(grid_.Rows(), ui_.ScreenRows());
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= grid_.Columns(); ++column) {
      const Cell& cell = grid_.At(column, row);
      screen.Put(column, row, cell.ch, cell.attr);
    }
  }
}

// The emulator draws into the grid alone, so Show must come before the wait or the operator would
// not see the drawing.
void EmulatorWindow::WaitAndClose() {
  Show();
  WaitForKeyMessage(ui_);
  window_.Close();
  ui_.screen().SetCursorShape(cursorShape_);
}

}  // namespace kalmo
