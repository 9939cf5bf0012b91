// The version screen.
#include "frame/version_screen.h"

#include "frame/key_input.h"
#include "toolkit/window.h"

namespace kalmo {

// Shows the program's name, version and environment text in a window while the cursor is hidden,
// then restores the cursor shape and draws the key hints.
void ShowVersionScreen(Ui& ui, bool menuForm) {
  toolkit::Screen& screen = ui.screen();
  // Taken before hiding, or the restore at the end would leave the cursor hidden.
  toolkit::CursorShape shape = screen.Shape();
  screen.SetCursorShape(toolkit::CursorShape::Hidden);
  {
    // The inner block ends this window's lifetime before the cursor shape and key hints are set.
    toolkit::Window window(ui.console, toolkit::WindowLayout::Outer(4, 9, 75, 20)
                                            .Colours(ui.Colour(Colour::MenuNormal),
                                                     ui.Colour(Colour::MenuBorder)));
    window.Open();
    window.WriteCentred(2, "Kalmo - a File Area manager for :");
    window.WriteCentred(3, "RemoteAccess/Maximus/Tubbs/QuickBbs/SuperBbs/Lora/Concord");
    window.WriteCentred(5, kVersionText);
    // "■ Running under Linux 6.1.0 ■": the squares are the program's own signs.
    window.WriteCentred(9, ui.settings.environmentText, window.Attr(), toolkit::GlyphSet::Drawing);
    if (menuForm)
      WaitForKeyMessage(ui);
    else
      ui.console.Delay(800);
  }
  screen.SetCursorShape(shape);
  ShowKeyHints(ui);
}

}  // namespace kalmo
