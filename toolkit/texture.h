// A background texture: rows filled with a repeated pattern, each row shifted by one more
// character than the row above it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/screen.h"

namespace kalmo::toolkit {

// The text of one texture row: the last shift + 1 characters of the pattern, then the pattern
// repeated, cut to width.
std::string TextureRow(std::string_view pattern, size_t shift, size_t width);

// Rows firstRow..lastRow get texture rows in attr; the shift starts at 0 and, before each row,
// becomes shift + 1, or 0 when shift + 1 equals the pattern's length. The first signCount
// characters of the pattern are the program's own signs (drawn as code page 437 draws them),
// the rest is text (a sysop's words, in the display code page).
void PaintTexture(Screen& screen, int firstRow, int lastRow, std::string_view pattern, uint8_t attr,
                  size_t signCount);

}  // namespace kalmo::toolkit
