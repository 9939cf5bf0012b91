// Console-style writing and scrolling inside a window.
#include "toolkit/text_console.h"

#include <algorithm>

namespace kalmo::toolkit {

namespace {
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kBell = 7;
}  // namespace

TextConsole::TextConsole(Window& window) : window_(window), attr_(window.Attr()) {}

void TextConsole::Write(std::string_view text) { Write(text, attr_); }

void TextConsole::Write(std::string_view text, uint8_t attr) { Write(text, attr, GlyphSet::Text); }

void TextConsole::Write(std::string_view text, uint8_t attr, GlyphSet glyphs) {
  for (char c : text) {
    uint8_t ch = static_cast<uint8_t>(c);
    switch (ch) {
      case kCarriageReturn: column_ = 1; break;
      case kLineFeed: LineFeed(); break;
      case kBackspace: column_ = std::max(1, column_ - 1); break;
      case kBell: break;  // consoles beep; the window stays quiet
      default: Put(ch, attr, glyphs); break;
    }
  }
  PlaceCursor();
}

void TextConsole::WriteLine(std::string_view text) { WriteLine(text, attr_); }

void TextConsole::WriteLine(std::string_view text, uint8_t attr) {
  Write(text, attr);
  column_ = 1;
  LineFeed();
  PlaceCursor();
}

void TextConsole::ClearConsole() {
  window_.ClearInside();
  column_ = 1;
  row_ = 1;
  PlaceCursor();
}

void TextConsole::GotoXY(int column, int row) {
  column_ = std::clamp(column, 1, std::max(1, window_.Width()));
  row_ = std::clamp(row, 1, std::max(1, window_.Height()));
  PlaceCursor();
}

// A character at the cursor; the cursor then moves right, to the next row at the edge. A
// window that became lower since (the screen lost rows) keeps the cursor on its last row.
void TextConsole::Put(uint8_t ch, uint8_t attr, GlyphSet glyphs) {
  if (row_ > window_.Height()) row_ = std::max(1, window_.Height());
  window_.WriteAt(column_, row_, std::string_view(reinterpret_cast<const char*>(&ch), 1), attr, glyphs);
  if (++column_ > window_.Width()) {
    column_ = 1;
    LineFeed();
  }
}

void TextConsole::LineFeed() {
  if (row_ < window_.Height()) {
    ++row_;
  } else {
    ScrollUp();
  }
}

// Every inside row moves up by one; the bottom row comes back blank in the console's colour.
void TextConsole::ScrollUp() {
  if (!window_.IsOpen()) return;
  Screen& screen = window_.screen();
  Rect inside = window_.Inside();
  for (int r = inside.top; r < inside.bottom; ++r)
    for (int c = inside.left; c <= inside.right; ++c) {
      screen.PutCell(c, r, screen.at(c, r + 1));
    }
  screen.Fill(Rect{inside.left, inside.bottom, inside.right, inside.bottom}, ' ', attr_);
}

void TextConsole::PlaceCursor() {
  if (showCursor_) window_.PlaceCursor(std::min(column_, window_.Width()), row_);
}

}  // namespace kalmo::toolkit
