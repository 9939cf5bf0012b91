// A window that is written like a text console: Write() continues the current line,
// WriteLine() ends it, CR returns to the line's start and LF goes down a row; a line that
// reaches the right edge goes on in the next row, and passing the bottom row scrolls the
// contents up by one row. The console writes inside an open Window that its owner made (with
// the title and colours it wants) and keeps its own cursor there.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/window.h"

namespace kalmo::toolkit {

class TextConsole {
 public:
  // Writes in the window's inside attribute until SetAttr changes it.
  explicit TextConsole(Window& window);

  void Write(std::string_view text);
  void Write(std::string_view text, uint8_t attr);  // this text only in attr
  // The program's own signs: drawn as code page 437 draws them (GlyphSet::Drawing).
  void Write(std::string_view text, uint8_t attr, GlyphSet glyphs);
  void WriteLine(std::string_view text = {});
  void WriteLine(std::string_view text, uint8_t attr);
  // Blanks the inside and puts the cursor home.
  void ClearConsole();

  // The console's cursor in window coordinates (column 1..width, row 1..height).
  void GotoXY(int column, int row);
  int Column() const { return column_; }
  int Row() const { return row_; }
  void SetAttr(uint8_t attr) { attr_ = attr; }
  uint8_t Attr() const { return attr_; }
  // Also show the screen's text cursor at the console's cursor after each write.
  void ShowCursor(bool on) { showCursor_ = on; }

 private:
  // Ordinary characters from the cursor on, wrapping at the window's right edge. A window
  // that became lower since (the screen lost rows) keeps the cursor on its last row.
  void PutRun(std::string_view run, uint8_t attr, GlyphSet glyphs);
  static bool IsControl(uint8_t ch);
  void LineFeed();
  void ScrollUp();
  void PlaceCursor();

  Window& window_;
  int column_ = 1;
  int row_ = 1;
  uint8_t attr_;
  bool showCursor_ = false;
};

}  // namespace kalmo::toolkit
