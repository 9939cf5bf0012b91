// The AVATAR colour chooser: a grid of the 128 colours (16 foregrounds by 8 backgrounds) and a
// sample window painted in the colour chosen.
#pragma once

#include <cstdint>

#include "frame/ui.h"

namespace kalmo {

// Arrow keys move through the grid (wrapping), Enter (or a left click) takes the colour,
// Escape (or a right click) gives initial back. The colour of grid row f and column g is
// f + 16 * g.
uint8_t ColourPicker(Ui& ui, uint8_t initial);

}  // namespace kalmo
