// The terminal renderer: turns the difference between the cells it presented last and the
// screen into ECMA-48/xterm bytes (cursor positioning, SGR colours, UTF-8 glyphs, cursor shape
// and visibility). Text cells show in the display code page, the screen's own drawing in code
// page 437. It writes into a string, so it needs no terminal and can be tested alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/code_page.h"
#include "toolkit/screen.h"

namespace kalmo::toolkit {

// The SGR sequence that selects a PC attribute: reset, then foreground (PC colour n as ANSI
// colour 0,4,2,6,1,5,3,7 for n mod 8, the bright 90-97 range for n >= 8), background (bits 4-6)
// and blink (bit 7).
std::string SgrForAttribute(uint8_t attr);

class TerminalRenderer {
 public:
  // Appends to out the bytes that bring a terminal of termColumns x termRows from what this
  // renderer presented last to the screen: only the cells that changed, then the cursor.
  // When nothing changed and the cursor stayed, nothing is appended. When the terminal is
  // smaller than the screen, a single centred request for a larger window is shown instead,
  // and the screen is drawn in full once the terminal is large enough again. Terminal
  // columns and rows beyond the screen are blanks in the screen's background colour, drawn
  // with every full drawing and again when that colour changes.
  void Render(const Screen& screen, int termColumns, int termRows, std::string* out);

  // The display code page of text cells (437 until set); everything is drawn afresh.
  void SetCodePage(const CodePage& page) {
    codePage_ = &page;
    Invalidate();
  }

  // Forgets what the terminal shows (after a resize or an external program): the next Render
  // clears the terminal and draws every cell.
  void Invalidate() {
    valid_ = false;
    tooSmall_ = false;
    cursorVisible_ = Known::Unknown;
    cursorShape_ = -1;
  }

 private:
  enum class Known : uint8_t { Unknown, No, Yes };

  void RenderTooSmall(const Screen& screen, int termColumns, int termRows, std::string* out);
  void MoveTo(int column, int row, std::string* out);
  void PlaceCursor(const Screen& screen, std::string* out);
  void PaintMargins(const Screen& screen, std::string* out);

  const CodePage* codePage_ = &DefaultCodePage();
  bool valid_ = false;
  bool tooSmall_ = false;
  int shownColumns_ = 0;
  int shownRows_ = 0;
  int termColumns_ = 0;
  int termRows_ = 0;
  std::vector<Cell> shown_;
  int marginAttr_ = -1;  // background colour the margins were painted in; -1 not painted
  int attr_ = -1;        // attribute the terminal draws with now; -1 unknown
  int atColumn_ = 0;     // where the terminal's cursor is; 0 unknown
  int atRow_ = 0;
  Known cursorVisible_ = Known::Unknown;
  int cursorShape_ = -1;  // shape last selected; -1 none yet
};

}  // namespace kalmo::toolkit
