// Framed windows. A window covers a rectangle of the screen: a frame (single, double, blank or
// none) around an inside area, texts in the frame (a title and key-hint headers), and an
// optional shadow. Opening saves the cells below it (shadow included) and closing puts them
// back. Windows on one screen form a stack; a window closed while others still lie above it
// is taken out of the stack without disturbing them, so the screen stays right in any order.
//
// Two ways of placing a window, as the two programs describe them:
//   WindowLayout::Outer(...)  the OUTER rectangle, frame included (kalmo: "columns 10-70, rows 3-9")
//   WindowLayout::Inside(...) the INSIDE rectangle, the frame drawn around it (kalmo's setup program)
// Window coordinates count inside the frame: window column 1, row 1 is the first inside cell.
//
// Rows and ScreenRows: a window's rows are fixed as laid out, except that one that would reach
// the status row (row ScreenRows) of a screen shorter than 25 rows moves up by the difference;
// a window laid out with bottomFromEnd has its bottom row follow ScreenRows instead. When the
// screen changes its rows while a window is open (screen_layout.h) it is put at its new place;
// one whose size changed is redrawn by its owner (OnReshape).
#pragma once

#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/frame_chars.h"
#include "toolkit/screen.h"

namespace kalmo::toolkit {

inline constexpr uint8_t kShadowAttr = 0x08;

enum class FrameEdge : uint8_t { Top, Bottom };

// Where a frame text stands on its edge. Left starts right after the corner, Right ends right
// before the other corner, Centre is centred over the inside width, AtColumn starts at the
// given window column (1 = the frame cell right after the left corner).
enum class FrameAlign : uint8_t { Left, Centre, Right, AtColumn };

// Frame texts are the program's own words and are drawn as the frame is (code page 437); one
// that shows words from a file (the name of a help topic) says Text, for the display code page.
struct FrameText {
  FrameEdge edge = FrameEdge::Top;
  FrameAlign align = FrameAlign::Centre;
  std::string text;                 // cut where it would reach a corner
  int column = 1;                   // AtColumn only
  std::optional<uint8_t> attr;      // the frame attribute when not given
  GlyphSet glyphs = GlyphSet::Drawing;

  static FrameText Make(FrameEdge edge, FrameAlign align, std::string text, int column = 1) {
    FrameText t;
    t.edge = edge;
    t.align = align;
    t.text = std::move(text);
    t.column = column;
    return t;
  }
  static FrameText Title(std::string text) { return Make(FrameEdge::Top, FrameAlign::Centre, std::move(text)); }
  static FrameText TopLeft(std::string text) { return Make(FrameEdge::Top, FrameAlign::Left, std::move(text)); }
  static FrameText BottomLeft(std::string text) { return Make(FrameEdge::Bottom, FrameAlign::Left, std::move(text)); }
  static FrameText BottomRight(std::string text) {
    return Make(FrameEdge::Bottom, FrameAlign::Right, std::move(text));
  }
  static FrameText At(FrameEdge edge, int column, std::string text) {
    return Make(edge, FrameAlign::AtColumn, std::move(text), column);
  }
};

struct WindowLayout {
  Rect outer{1, 1, 80, 25};          // frame included
  FrameStyle frame = FrameStyle::Single;
  uint8_t insideAttr = 0x07;
  uint8_t frameAttr = 0x07;
  bool shadow = false;               // two columns right and one row below, attribute 8
  bool mayExplode = true;            // explodes when the toolkit switches say so
  bool clearOnOpen = true;           // blank the inside when opening
  int bottomFromEnd = -1;            // >= 0: the bottom row is ScreenRows - bottomFromEnd
  std::vector<FrameText> texts;

  // The outer rectangle given (frame included).
  static WindowLayout Outer(int left, int top, int right, int bottom, FrameStyle frame = FrameStyle::Single);
  // The inside rectangle given; the frame goes around it.
  static WindowLayout Inside(int left, int top, int right, int bottom, FrameStyle frame = FrameStyle::Single);

  WindowLayout& Colours(uint8_t inside, uint8_t frameColour) {
    insideAttr = inside;
    frameAttr = frameColour;
    return *this;
  }
  WindowLayout& WithShadow(bool on = true) { shadow = on; return *this; }
  WindowLayout& WithText(FrameText text) { texts.push_back(std::move(text)); return *this; }
  WindowLayout& WithTitle(std::string title) { return WithText(FrameText::Title(std::move(title))); }
  // The bottom row follows ScreenRows: ScreenRows - rows (1: the row above the status row, 0:
  // the status row itself, for a window over the whole screen).
  WindowLayout& BottomFromEnd(int rows) { bottomFromEnd = rows; return *this; }
};

class Window {
 public:
  // Does not open the window yet.
  Window(Console& console, WindowLayout layout);
  ~Window();  // closes
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Saves the cells below, explodes when the switches say so, draws frame, texts and shadow and
  // clears the inside (unless clearOnOpen is off). False when already open or when the
  // rectangle is too small to hold its frame (nothing is changed then).
  bool Open();
  // Puts the saved cells back (or hands them to the windows still above). Safe when closed.
  void Close();
  bool IsOpen() const { return open_; }

  // Moves or resizes the window (for zooming): closes it, takes the new outer rectangle and
  // opens it again without exploding. The caller redraws the contents. From then on the rows
  // are the ones given (bottomFromEnd no longer applies).
  bool Reshape(const Rect& outer);

  // What the owner draws again after the screen changed its rows and the window its size
  // (frame and frame texts are drawn, and the old inside is back from the top left as far as
  // it fits, before it is called).
  void OnReshape(std::function<void()> repaint) { onReshape_ = std::move(repaint); }

  // The layout pass (screen_layout.cpp). Lift keeps the window's cells as they show and closes
  // it; Land opens it again at its place for the screen's rows, with those cells or, when its
  // size changed, the old inside and the owner's repaint. Land reports whether the size
  // changed.
  struct Lifted {
    Rect outer;
    std::vector<Cell> cells;
  };
  Lifted Lift();
  bool Land(const Lifted& lifted);
  bool HasRepaint() const { return static_cast<bool>(onReshape_); }

  // Redraws frame, frame texts and shadow (the inside is left as it is).
  void DrawFrame();
  void SetTexts(std::vector<FrameText> texts);
  void SetTitle(std::string title);  // replaces the centred top title (or adds one)
  void SetColours(uint8_t insideAttr, uint8_t frameAttr);

  const WindowLayout& Layout() const { return layout_; }
  const Rect& Outer() const { return layout_.outer; }
  Rect Inside() const;
  int Width() const { return Inside().Width(); }    // inside columns
  int Height() const { return Inside().Height(); }  // inside rows
  uint8_t Attr() const { return layout_.insideAttr; }
  uint8_t FrameAttr() const { return layout_.frameAttr; }

  // Screen position of a window position.
  int ScreenColumn(int column) const { return Inside().left + column - 1; }
  int ScreenRow(int row) const { return Inside().top + row - 1; }

  // Text at a window position, clipped to the inside (no wrap), in the window's attribute or
  // the one given; drawn in the display code page unless glyphs says it is the program's own
  // drawing.
  void WriteAt(int column, int row, std::string_view text);
  void WriteAt(int column, int row, std::string_view text, uint8_t attr,
               GlyphSet glyphs = GlyphSet::Text);
  // Text centred in the inside width (starting at column 1 when it is wider).
  void WriteCentred(int row, std::string_view text);
  void WriteCentred(int row, std::string_view text, uint8_t attr, GlyphSet glyphs = GlyphSet::Text);
  void ClearInside();
  void ClearRow(int row);
  // Puts the screen's text cursor at a window position.
  void PlaceCursor(int column, int row);

  Console& console() { return console_; }
  Screen& screen() { return console_.screen(); }

 private:
  Rect PlaceFor(int rows) const;  // the outer rectangle on a screen of rows
  Rect SavedRect() const;  // outer plus the shadow
  bool InShadow(int column, int row) const;
  void Explode();
  void DrawBox(const Rect& box);  // frame and blank inside of one explosion step
  void DrawShadow();
  void DrawFrameTexts();
  void HandDownSavedCells();  // closing below other windows

  Console& console_;
  WindowLayout layout_;
  Rect laidOut_;          // the outer rectangle as laid out; layout_.outer is where it is
  std::function<void()> onReshape_;
  bool open_ = false;
  Rect saved_{};
  std::vector<Cell> below_;
};

// A window of the layout, opened on the console; nullptr when it cannot be opened.
std::unique_ptr<Window> OpenedWindow(Console& console, WindowLayout layout);

// Zoom of a window: it goes from its normal outer rectangle to the whole screen above the
// bottom row and back; zoomed changes only when the window could take the new shape.
void ToggleZoomed(Console& console, Window& window, const Rect& normal, bool& zoomed);

}  // namespace kalmo::toolkit
