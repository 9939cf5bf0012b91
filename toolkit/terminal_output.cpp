// Differential drawing of the cell screen on an xterm-compatible terminal.
#include "toolkit/terminal_output.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/cp437_glyphs.h"

namespace kalmo::toolkit {

namespace {

// ANSI colour number of PC colours 0-7 (black, blue, green, cyan, red, magenta, brown, grey).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// DECSCUSR parameter of each cursor shape (blinking, as the PC's cursor); 0 for Hidden.
constexpr int kShapeParameter[] = {0, 3, 1, 1};  // Hidden, Underline, HalfBlock, Block

// Attributes are reset before the erase because many terminals fill erased cells with the current
// background. The cursor position isn't relied on afterwards: callers mark it unknown.
constexpr char kClear[] = "\x1b[0m\x1b[2J";

void AppendNumber(int value, std::string* out) { out->append(std::to_string(value)); }

}  // namespace

// For 0x1E the foreground is 14, giving 90 + 3, and the background is 1, giving 40 + 4: the result
// is ESC[0;93;44m. The leading 0 also switches off a blink left by the attribute before.
std::string SgrForAttribute(uint8_t attr) {
  int foreground = attr & 0x0F, background = (attr >> 4) & 0x07;
  std::string sgr = "\x1b[0;";
  AppendNumber((foreground >= 8 ? 90 : 30) + kAnsiOfPc[foreground & 7], &sgr);
  sgr += ';';
  AppendNumber(40 + kAnsiOfPc[background], &sgr);
  if (attr & 0x80) sgr += ";5";
  sgr += 'm';
  return sgr;
}

// Appends the move, if one is needed, and records the new position. From column 5 to 9 in the same
// row it sends ESC[4C, and to 6 just ESC[C, as a missing count means 1. An unknown column (0)
// forces the absolute form.
void TerminalRenderer::MoveTo(int column, int row, std::string* out) {
  if (column == atColumn_ && row == atRow_) return;
  if (row == atRow_ && atColumn_ != 0 && column > atColumn_) {
    out->append("\x1b[");
    if (column - atColumn_ > 1) AppendNumber(column - atColumn_, out);
    out->push_back('C');
  } else {
    out->append("\x1b[");
    AppendNumber(row, out);
    out->push_back(';');
    AppendNumber(column, out);
    out->push_back('H');
  }
  atColumn_ = column;
  atRow_ = row;
}

// The message a too small terminal shows, centred, cut to the terminal's width.
void TerminalRenderer::RenderTooSmall(const Screen& screen, int termColumns, int termRows,
                                      std::string* out) {
  // The message already stands at this size, so repeated calls add no bytes until the size changes
  // or Invalidate clears tooSmall_.
  if (tooSmall_ && termColumns == termColumns_ && termRows == termRows_) return;
  std::string text = "Please make this window at least " + std::to_string(screen.Columns()) +
                     " x " + std::to_string(screen.Rows());
  int width = std::max(termColumns, 1);
  if (static_cast<int>(text.size()) > width) text.resize(static_cast<size_t>(width));
  // For an 80 x 25 screen the text has 40 characters, so a terminal 60 wide starts it at column
  // 11.
  int column = (width - static_cast<int>(text.size())) / 2 + 1;
  int row = (std::max(termRows, 1) + 1) / 2;
  out->append(kClear);
  attr_ = -1;
  out->append("\x1b[?25l");
  cursorVisible_ = Known::No;
  atColumn_ = atRow_ = 0;
  MoveTo(column, row, out);
  out->append(text);
  atColumn_ = 0;
  tooSmall_ = true;
  // The message replaced the cells, so shown_ no longer describes the terminal and the next
  // fitting Render must draw in full.
  valid_ = false;
  termColumns_ = termColumns;
  termRows_ = termRows;
}

// Runs last in Render, since drawing cells moves the terminal's cursor. A hidden cursor, or one
// outside the screen, is switched off without being moved.
void TerminalRenderer::PlaceCursor(const Screen& screen, std::string* out) {
  int column = screen.CursorColumn(), row = screen.CursorRow();
  bool visible = screen.Shape() != CursorShape::Hidden && column >= 1 &&
                 column <= screen.Columns() && row >= 1 && row <= screen.Rows();
  if (!visible) {
    if (cursorVisible_ != Known::No) out->append("\x1b[?25l");
    cursorVisible_ = Known::No;
    return;
  }
  MoveTo(column, row, out);
  int shape = kShapeParameter[static_cast<int>(screen.Shape())];
  // HalfBlock and Block share parameter 1, so changing between them sends nothing.
  if (shape != cursorShape_) {
    out->append("\x1b[");
    AppendNumber(shape, out);
    out->append(" q");
    cursorShape_ = shape;
  }
  if (cursorVisible_ != Known::Yes) out->append("\x1b[?25h");
  cursorVisible_ = Known::Yes;
}

// Blanks in the background colour right of the screen on its rows and over the whole width
// below it.
void TerminalRenderer::PaintMargins(const Screen& screen, std::string* out) {
  const int columns = screen.Columns(), rows = screen.Rows();
  marginAttr_ = screen.Background();
  if (termColumns_ == columns && termRows_ == rows) return;
  if (attr_ != marginAttr_) {
    out->append(SgrForAttribute(screen.Background()));
    attr_ = marginAttr_;
  }
  for (int row = 1; row <= termRows_; ++row) {
    const int first = row <= rows ? columns + 1 : 1;
    if (first > termColumns_) continue;
    MoveTo(first, row, out);
    out->append(static_cast<size_t>(termColumns_ - first + 1), ' ');
    atColumn_ = 0;  // at or past the last column: where the cursor is depends on the terminal
  }
}

void TerminalRenderer::Render(const Screen& screen, int termColumns, int termRows,
                              std::string* out) {
  int columns = screen.Columns(), rows = screen.Rows();
  if (termColumns < columns || termRows < rows) {
    RenderTooSmall(screen, termColumns, termRows, out);
    return;
  }
  bool full = !valid_ || tooSmall_ || columns != shownColumns_ || rows != shownRows_ ||
              termColumns != termColumns_ || termRows != termRows_;
  if (full) {
    out->append(kClear);
    attr_ = -1;
    atColumn_ = atRow_ = 0;
    shown_.assign(static_cast<size_t>(columns) * rows, Cell{});
    shownColumns_ = columns;
    shownRows_ = rows;
    termColumns_ = termColumns;
    termRows_ = termRows;
    tooSmall_ = false;
    valid_ = true;
  }
  if (full || screen.Background() != marginAttr_) PaintMargins(screen, out);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const Cell& cell = screen.at(column, row);
      Cell& shown = shown_[static_cast<size_t>(row - 1) * columns + (column - 1)];
      if (!full && cell == shown) continue;
      MoveTo(column, row, out);
      if (cell.attr != attr_) {
        out->append(SgrForAttribute(cell.attr));
        attr_ = cell.attr;
      }
      AppendUtf8(cell.glyphs == GlyphSet::Drawing ? Cp437Glyph(cell.ch) : codePage_->Glyph(cell.ch), out);
      shown = cell;
      // In the last terminal column the cursor stays put (auto-wrap is off) or wraps.
      atColumn_ = column < termColumns ? column + 1 : 0;
    }
  }
  PlaceCursor(screen, out);
}

}  // namespace kalmo::toolkit
