// kalset's screen behind its menus: the background texture "«» Kalmo " in "Background" on
// every row above the last two, a line of "─" on row ScreenRows - 1, the status line below,
// and the framed title window "  Kalmo Setup Utility" at columns 5 to 27 of row 3.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

// Paints the background and (re)opens the title window in the live colours; used at start
// and after the colours changed. "Background" is also the screen's background colour, in
// which a terminal larger than the screen shows the cells the screen does not cover.
void PaintKalsetScreen(KalsetState& state);

}  // namespace kalmo
