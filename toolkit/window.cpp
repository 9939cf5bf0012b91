// Framed windows, their save-under stack and the explode animation.
#include "toolkit/window.h"

#include <algorithm>

#include "toolkit/screen_rows.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo::toolkit {

namespace {

constexpr int kExplodeSteps = 5;
// The tick of an explosion step: a short rising blip (the terminal keeps it silent).
constexpr int kTickBaseHertz = 300;
// Added once per step number, so steps 1 to 4 sound at 450, 600, 750 and 900 hertz.
constexpr int kTickStepHertz = 150;
constexpr int kTickMilliseconds = 2;

// The screen column where a frame text starts on its edge.
int StartColumnFor(const FrameText& text, const Rect& outer) {
  int inner = outer.Width() - 2;
  int length = static_cast<int>(text.text.size());
  switch (text.align) {
    case FrameAlign::Left: return outer.left + 1;
    case FrameAlign::Right: return outer.right - length;
    // In a window over columns 10 to 70 the inside is 59 wide, so a text of 9 starts at 11 + 25 =
    // 36. A text wider than the inside starts right after the corner, and DrawFrameTexts cuts its
    // end.
    case FrameAlign::Centre: return outer.left + 1 + std::max(0, (inner - length) / 2);
    case FrameAlign::AtColumn: return outer.left + text.column;
  }
  return outer.left + 1;
}

// The four edges and corners of a box in the frame's characters (the screen's own drawing).
void DrawBorder(Screen& screen, const Rect& box, const FrameChars& fc, uint8_t fa) {
  for (int c = box.left + 1; c < box.right; ++c) {
    screen.Put(c, box.top, fc.horizontal, fa, GlyphSet::Drawing);
    screen.Put(c, box.bottom, fc.horizontal, fa, GlyphSet::Drawing);
  }
  for (int r = box.top + 1; r < box.bottom; ++r) {
    screen.Put(box.left, r, fc.vertical, fa, GlyphSet::Drawing);
    screen.Put(box.right, r, fc.vertical, fa, GlyphSet::Drawing);
  }
  screen.Put(box.left, box.top, fc.topLeft, fa, GlyphSet::Drawing);
  screen.Put(box.right, box.top, fc.topRight, fa, GlyphSet::Drawing);
  screen.Put(box.left, box.bottom, fc.bottomLeft, fa, GlyphSet::Drawing);
  screen.Put(box.right, box.bottom, fc.bottomRight, fa, GlyphSet::Drawing);
}

}  // namespace

WindowLayout WindowLayout::Outer(int left, int top, int right, int bottom, FrameStyle frame) {
  WindowLayout layout;
  layout.outer = Rect{left, top, right, bottom};
  layout.frame = frame;
  return layout;
}

WindowLayout WindowLayout::Inside(int left, int top, int right, int bottom, FrameStyle frame) {
  int t = FrameThickness(frame);
  return Outer(left - t, top - t, right + t, bottom + t, frame);
}

Window::Window(Console& console, WindowLayout layout)
    : console_(console), layout_(std::move(layout)), laidOut_(layout_.outer) {}

// Closing also takes the window off the console's list, which holds plain pointers; the console
// must therefore outlive the window.
Window::~Window() { Close(); }

Rect Window::Inside() const {
  int t = FrameThickness(layout_.frame);
  const Rect& o = layout_.outer;
  return Rect{o.left + t, o.top + t, o.right - t, o.bottom - t};
}

Rect Window::PlaceFor(int rows) const {
  Rect r = laidOut_;
  if (layout_.bottomFromEnd >= 0) {
    r.bottom = rows - layout_.bottomFromEnd;
    return r;
  }
  if (rows < kStandardRows && r.bottom >= rows) {
    int up = std::min(kStandardRows - rows, r.top - 1);
    r.top -= up;
    r.bottom -= up;
  }
  return r;
}

Rect Window::SavedRect() const {
  Rect r = layout_.outer;
  if (layout_.shadow) {
    r.right += 2;
    r.bottom += 1;
  }
  return r;
}

// The shadow: the two columns right of the window (from its second row down to one row below
// it) and the row below it (from its third column on).
bool Window::InShadow(int column, int row) const {
  if (!layout_.shadow) return false;
  const Rect& o = layout_.outer;
  bool rightBand = column > o.right && column <= o.right + 2 && row > o.top && row <= o.bottom + 1;
  bool bottomBand = row == o.bottom + 1 && column >= o.left + 2 && column <= o.right + 2;
  return rightBand || bottomBand;
}

bool Window::Open() {
  if (open_) return false;
  layout_.outer = PlaceFor(console_.Rows());
  Rect inside = Inside();
  if (inside.Width() < 1 || inside.Height() < 1) return false;
  saved_ = SavedRect();
  below_ = console_.screen().Save(saved_);
  open_ = true;
  console_.OpenWindows().push_back(this);
  if (layout_.mayExplode) Explode();
  if (layout_.clearOnOpen) ClearInside();
  DrawFrame();
  return true;
}

void Window::Close() {
  if (!open_) return;
  std::vector<Window*>& windows = console_.OpenWindows();
  auto self = std::find(windows.begin(), windows.end(), this);
  // Only the topmost window may restore its cells directly; a plain restore under another window
  // would paint over that one.
  if (self + 1 != windows.end()) {
    HandDownSavedCells();
  } else {
    console_.screen().Restore(saved_, below_);
  }
  // The erase waits until here because HandDownSavedCells looks this window up to find the ones
  // above it.
  windows.erase(self);
  open_ = false;
  below_.clear();
}

// Closing a window that others still cover: for each saved cell, the lowest window above that
// saved the same cell now holds what lay below this one. A window's shadow shows the cell
// below it darkened, so the darkened form travels further up; a window's body hides it.
// Cells that no window above covers go straight back to the screen.
void Window::HandDownSavedCells() {
  std::vector<Window*>& windows = console_.OpenWindows();
  auto self = std::find(windows.begin(), windows.end(), this);
  Screen& screen = console_.screen();
  size_t i = 0;
  for (int row = saved_.top; row <= saved_.bottom; ++row) {
    for (int column = saved_.left; column <= saved_.right; ++column, ++i) {
      if (i >= below_.size()) return;
      Cell below = below_[i];
      bool hidden = false;
      for (auto it = self + 1; it != windows.end() && !hidden; ++it) {
        Window& upper = **it;
        const Rect& r = upper.saved_;
        if (!r.Contains(column, row)) continue;
        size_t at = static_cast<size_t>(row - r.top) * r.Width() + (column - r.left);
        if (at < upper.below_.size()) upper.below_[at] = below;
        if (upper.InShadow(column, row)) {
          below.attr = kShadowAttr;
        } else {
          hidden = true;
        }
      }
      if (!hidden) screen.PutCell(column, row, below);
    }
  }
}

bool Window::Reshape(const Rect& outer) {
  Close();
  laidOut_ = layout_.outer = outer;
  layout_.bottomFromEnd = -1;
  bool explode = layout_.mayExplode;
  layout_.mayExplode = false;
  bool opened = Open();
  layout_.mayExplode = explode;
  return opened;
}

Window::Lifted Window::Lift() {
  Lifted lifted{layout_.outer, console_.screen().Save(layout_.outer)};
  Close();
  return lifted;
}

bool Window::Land(const Lifted& lifted) {
  const WindowLayout kept = layout_;
  layout_.mayExplode = false;
  layout_.clearOnOpen = false;
  bool opened = Open();
  layout_.mayExplode = kept.mayExplode;
  layout_.clearOnOpen = kept.clearOnOpen;
  if (!opened) return false;
  Screen& screen = console_.screen();
  const Rect& now = layout_.outer;
  const bool sameSize = now.Width() == lifted.outer.Width() && now.Height() == lifted.outer.Height();
  if (sameSize) {
    screen.Restore(now, lifted.cells);
    DrawShadow();
    return false;
  }
  // The old inside from its top left, as far as it fits; the frame as drawn by Open.
  ClearInside();
  const int t = FrameThickness(layout_.frame);
  const Rect inside = Inside();
  for (int row = 0; row < std::min(inside.Height(), lifted.outer.Height() - 2 * t); ++row)
    for (int column = 0; column < std::min(inside.Width(), lifted.outer.Width() - 2 * t); ++column) {
      size_t at = static_cast<size_t>(row + t) * lifted.outer.Width() + (column + t);
      if (at < lifted.cells.size())
        screen.PutCell(inside.left + column, inside.top + row, lifted.cells[at]);
    }
  if (onReshape_) onReshape_();
  return true;
}

// The frame grows from the centre in a few steps, each shown for the explode delay.
void Window::Explode() {
  const ToolkitSettings& settings = console_.Settings();
  if (!settings.explodingWindows || console_.IsHeadless()) return;
  if (layout_.frame == FrameStyle::None) return;
  const Rect& o = layout_.outer;
  int centreColumn = (o.left + o.right) / 2;
  int centreRow = (o.top + o.bottom) / 2;
  for (int step = 1; step < kExplodeSteps; ++step) {
    int halfWidth = std::max(1, o.Width() * step / kExplodeSteps / 2);
    int halfHeight = std::max(1, o.Height() * step / kExplodeSteps / 2);
    Rect box{std::max(o.left, centreColumn - halfWidth), std::max(o.top, centreRow - halfHeight),
             std::min(o.right, centreColumn + halfWidth), std::min(o.bottom, centreRow + halfHeight)};
    DrawBox(box);
    if (settings.explosionNoise)
      console_.Play({Tone{kTickBaseHertz + kTickStepHertz * step, kTickMilliseconds}});
    console_.Delay(settings.explodeDelay);
  }
}

void Window::DrawBox(const Rect& box) {
  Screen& screen = console_.screen();
  screen.Fill(Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, ' ', layout_.insideAttr);
  DrawBorder(screen, box, FrameCharsOf(layout_.frame), layout_.frameAttr);
}

void Window::DrawFrame() {
  if (!open_) return;
  if (layout_.frame != FrameStyle::None) {
    DrawBorder(console_.screen(), layout_.outer, FrameCharsOf(layout_.frame), layout_.frameAttr);
    DrawFrameTexts();
  }
  DrawShadow();
}

void Window::DrawFrameTexts() {
  Screen& screen = console_.screen();
  const Rect& o = layout_.outer;
  for (const FrameText& text : layout_.texts) {
    int row = text.edge == FrameEdge::Top ? o.top : o.bottom;
    int column = StartColumnFor(text, o);
    uint8_t attr = text.attr.value_or(layout_.frameAttr);
    for (size_t i = 0; i < text.text.size(); ++i, ++column) {
      if (column <= o.left) continue;
      if (column >= o.right) break;
      screen.Put(column, row, static_cast<uint8_t>(text.text[i]), attr, text.glyphs);
    }
  }
}

void Window::DrawShadow() {
  if (!layout_.shadow) return;
  Screen& screen = console_.screen();
  for (int row = saved_.top; row <= saved_.bottom; ++row)
    for (int column = saved_.left; column <= saved_.right; ++column)
      if (InShadow(column, row)) screen.SetAttr(column, row, kShadowAttr);
}

void Window::SetTexts(std::vector<FrameText> texts) {
  layout_.texts = std::move(texts);
  DrawFrame();
}

void Window::SetTitle(std::string title) {
  auto it = std::find_if(layout_.texts.begin(), layout_.texts.end(), [](const FrameText& t) {
    return t.edge == FrameEdge::Top && t.align == FrameAlign::Centre;
  });
  if (it == layout_.texts.end()) {
    layout_.texts.push_back(FrameText::Title(std::move(title)));
  } else {
    it->text = std::move(title);
  }
  DrawFrame();
}

void Window::SetColours(uint8_t insideAttr, uint8_t frameAttr) {
  layout_.insideAttr = insideAttr;
  layout_.frameAttr = frameAttr;
}

void Window::WriteAt(int column, int row, std::string_view text) {
  WriteAt(column, row, text, layout_.insideAttr);
}

void Window::WriteAt(int column, int row, std::string_view text, uint8_t attr, GlyphSet glyphs) {
  if (!open_) return;
  Rect inside = Inside();
  if (row < 1 || row > inside.Height()) return;
  // The part of the text inside the window, in one run.
  const size_t skip = column < 1 ? static_cast<size_t>(1 - column) : 0;
  if (skip >= text.size()) return;
  const int from = column + static_cast<int>(skip);
  if (from > inside.Width()) return;
  const size_t length = std::min(text.size() - skip, static_cast<size_t>(inside.Width() - from + 1));
  console_.screen().PutText(inside.left + from - 1, inside.top + row - 1, text.substr(skip, length), attr, glyphs);
}

void Window::WriteCentred(int row, std::string_view text) { WriteCentred(row, text, layout_.insideAttr); }

void Window::WriteCentred(int row, std::string_view text, uint8_t attr, GlyphSet glyphs) {
  int free = Width() - static_cast<int>(text.size());
  WriteAt(1 + std::max(0, free / 2), row, text, attr, glyphs);
}

void Window::ClearInside() {
  if (!open_) return;
  console_.screen().Fill(Inside(), ' ', layout_.insideAttr);
}

void Window::ClearRow(int row) {
  if (!open_ || row < 1 || row > Height()) return;
  Rect inside = Inside();
  int r = inside.top + row - 1;
  console_.screen().Fill(Rect{inside.left, r, inside.right, r}, ' ', layout_.insideAttr);
}

void Window::PlaceCursor(int column, int row) {
  console_.screen().SetCursor(ScreenColumn(column), ScreenRow(row));
}

std::unique_ptr<Window> OpenedWindow(Console& console, WindowLayout layout) {
  auto window = std::make_unique<Window>(console, std::move(layout));
  if (!window->Open()) return nullptr;
  return window;
}

void ToggleZoomed(Console& console, Window& window, const Rect& normal, bool& zoomed) {
  const Rect full{1, 1, console.screen().Columns(), console.Rows() - 1};
  zoomed = !zoomed;
  // A failed Reshape leaves the window closed, so the flag is turned back and the former shape
  // opened again. The caller must keep normal as its own copy, since a reference to the window's
  // Outer() would change with the zoom.
  if (!window.Reshape(zoomed ? full : normal)) {
    zoomed = !zoomed;
    window.Reshape(zoomed ? full : normal);
  }
}

}  // namespace kalmo::toolkit
