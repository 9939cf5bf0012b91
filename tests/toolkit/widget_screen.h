// Screen helpers for the widget tests: cells shown as the glyphs the PC screen draws (UTF-8,
// so expected rows read like the screen: "┌──┤ ERROR ├──┐"), a dump of screen rows for
// failure messages, and a fixture with a headless 80x25 console.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/headless_backend.h"
#include "toolkit/screen.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo::toolkit::testing {

// The glyphs of length cells from (column, row), as UTF-8.
std::string Glyphs(const Screen& screen, int column, int row, int length);
// A whole row as glyphs, trailing blanks removed.
std::string GlyphRow(const Screen& screen, int row);
// Rows first..last, numbered and framed by bars, for failure messages.
std::string ScreenRows(const Screen& screen, int first, int last);
// Fills the screen with a pattern of characters, attributes and glyph sets, so that lost or
// misplaced cells show.
void FillPattern(Screen& screen);

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : backend(80, 25), console(backend, 25) {}

  Screen& screen() { return console.screen(); }
  std::string Dump() { return ScreenRows(screen(), 1, screen().Rows()); }
  std::string Row(int row) { return GlyphRow(screen(), row); }

  HeadlessBackend backend;
  Console console;
};

}  // namespace kalmo::toolkit::testing
