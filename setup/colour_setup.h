// "Colours": a pick list of the 18 colour items of the settings; Enter on an item opens the
// colour picker on the item's colour in the working settings. The picker shows all 128
// foreground/background combinations in a grid with a marker beside the foreground row and
// one above the background column, and a live sample of the combination; Up/Down step the
// foreground (0..15), Left/Right the background (0..7), both wrapping around; Enter takes the
// combination, Escape keeps the colour as it was. The picker never sets the blink bit. F2
// makes the working colours live, Escape follows the settings-screen protocol.
#pragma once

#include <cstdint>

#include "setup/kalset_state.h"

namespace kalmo {

// True when the live settings changed (kalset then repaints itself in the new colours).
bool EditColours(KalsetState& state);

// The picker over an attribute: the chosen attribute, or on Escape the attribute given
// without its blink bit. A left click counts as Enter and a right click as Escape.
uint8_t PickColour(KalsetState& state, uint8_t attribute);

}  // namespace kalmo
