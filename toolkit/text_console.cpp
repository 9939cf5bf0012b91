// Console-style writing and scrolling inside a window.
#include "toolkit/text_console.h"

#include <algorithm>

namespace kalmo::toolkit {

namespace {
// Splits text into four control characters and runs of everything else; a run is cut to the room
// left in the row and written to the window, and column_ and row_ follow it. Wrapping and LF both
// go through LineFeed, which moves the screen's cells up when the cursor is already on the last
// row. The 1-based position belongs to the console, and PlaceCursor passes it to the window only
// while showCursor_ is on.
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kBell = 7;
}  // namespace

TextConsole::TextConsole(Window& window) : window_(window), attr_(window.Attr()) {}

void TextConsole::Write(std::string_view text) { Write(text, attr_); }

void TextConsole::Write(std::string_view text, uint8_t attr) { Write(text, attr, GlyphSet::Text); }

void TextConsole::Write(std::string_view text, uint8_t attr, GlyphSet glyphs) {
  for (size_t i = 0; i < text.size();) {
    const uint8_t ch = static_cast<uint8_t>(text[i]);
    switch (ch) {
      case kCarriageReturn: column_ = 1; ++i; continue;
      // LF keeps the column: "ab", LF, "cd" puts "cd" in column 3 of the next row.
      case kLineFeed: LineFeed(); ++i; continue;
      case kBackspace: column_ = std::max(1, column_ - 1); ++i; continue;
      case kBell: ++i; continue;  // consoles beep; the window stays quiet
      default: break;
    }
    // A run of ordinary characters goes into the row at once, up to the row's end.
    size_t end = i;
    while (end < text.size() && !IsControl(static_cast<uint8_t>(text[end]))) ++end;
    PutRun(text.substr(i, end - i), attr, glyphs);
    i = end;
  }
  PlaceCursor();
}

bool TextConsole::IsControl(uint8_t ch) {
  return ch == kCarriageReturn || ch == kLineFeed || ch == kBackspace || ch == kBell;
}

void TextConsole::PutRun(std::string_view run, uint8_t attr, GlyphSet glyphs) {
  while (!run.empty()) {
    if (row_ > window_.Height()) row_ = std::max(1, window_.Height());
    // At least 1, so the loop still ends when the window has become narrower than column_. With
    // width 40 and column 38 there is room for 3.
    const size_t room = static_cast<size_t>(std::max(1, window_.Width() - column_ + 1));
    const std::string_view part = run.substr(0, room);
    window_.WriteAt(column_, row_, part, attr, glyphs);
    column_ += static_cast<int>(part.size());
    run.remove_prefix(part.size());
    // The wrap comes at once, not with the next character, so a WriteLine that exactly fills the
    // row leaves an empty row below it.
    if (column_ > window_.Width()) {
      column_ = 1;
      LineFeed();
    }
  }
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
  // Top to bottom, so each row is read before it is overwritten.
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
