// The AVATAR colour chooser.
#include "editor/colour_picker.h"

#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

using namespace toolkit;

namespace {

// Lets the user pick a colour byte by moving two marks along the edges of a grid. The picker keeps
// foreground and background as separate numbers, and each pass of its loop redraws the marks,
// repaints the sample and then waits for a key. The two numbers are joined into one byte for
// painting and again when Enter is pressed.
constexpr int kForegrounds = 16;
constexpr int kBackgrounds = 8;
// The sample window (frame included) is repainted whole in the chosen colour.
constexpr Rect kSample{44, 15, 73, 17};
constexpr int kGridColumn = 4;     // window column of the first cell
constexpr int kGridRow = 2;        // window row of the first cell (row 1 holds the column mark)
// Each cell is a block between two blanks, so eight backgrounds fill window columns 4 to 27 and
// the column mark sits one column into its cell.
constexpr int kCellWidth = 3;
constexpr int kRowMarkColumn = 2;
constexpr uint8_t kRowMark = 26;   // →
constexpr uint8_t kColumnMark = 25;  // ↓
constexpr uint8_t kCellBlock = 254;  // ■

uint8_t ColourOf(int foreground, int background) {
  return static_cast<uint8_t>(foreground + kForegrounds * background);
}

void DrawGrid(Window& grid) {
  for (int f = 0; f < kForegrounds; ++f) {
    for (int g = 0; g < kBackgrounds; ++g) {
      const std::string cell = {' ', static_cast<char>(kCellBlock), ' '};
      grid.WriteAt(kGridColumn + kCellWidth * g, kGridRow + f, cell, ColourOf(f, g), GlyphSet::Drawing);
    }
  }
}

void DrawMarks(Window& grid, int foreground, int background) {
  // Both mark tracks are wiped first, because the previous position is not known here.
  grid.ClearRow(1);
  for (int f = 0; f < kForegrounds; ++f) grid.WriteAt(kRowMarkColumn, kGridRow + f, " ");
  grid.WriteAt(kGridColumn + kCellWidth * background + 1, 1, std::string(1, static_cast<char>(kColumnMark)),
               grid.Attr(), GlyphSet::Drawing);
  grid.WriteAt(kRowMarkColumn, kGridRow + foreground, std::string(1, static_cast<char>(kRowMark)), grid.Attr(),
               GlyphSet::Drawing);
}

void PaintSample(Ui& ui, uint8_t colour) {
  for (int row = kSample.top; row <= kSample.bottom; ++row) {
    // Only the attributes change, so the sample text and the frame stay readable in the new
    // colour.
    ui.screen().FillAttr(kSample.left, row, kSample.Width(), colour);
  }
}

}  // namespace

uint8_t ColourPicker(Ui& ui, uint8_t initial) {
  toolkit::HiddenCursor cursor(ui.screen());
  int foreground = initial % kForegrounds;
  // The remainder drops the top bit: 159 starts at foreground 15, background 1. Enter then gives
  // 31, while Escape still gives 159.
  int background = (initial / kForegrounds) % kBackgrounds;
  uint8_t chosen = initial;
  auto sample = OpenMenuWindow(ui, kSample.left, kSample.top, kSample.right, kSample.bottom);
  sample->WriteAt(1, 1, " Sample Colour ...");
  auto grid = OpenMenuWindow(ui, 4, 4, 35, 23);
  DrawGrid(*grid);
  for (bool done = false; !done;) {
    DrawMarks(*grid, foreground, background);
    PaintSample(ui, ColourOf(foreground, background));
    const KeyCode key = toolkit::ChoiceKeyOf(ReadEvent(ui));
    switch (key) {
      // Adding 15 instead of subtracting 1 keeps the value from going negative: 0 becomes 15.
      case kKeyUp: foreground = (foreground + kForegrounds - 1) % kForegrounds; break;
      case kKeyDown: foreground = (foreground + 1) % kForegrounds; break;
      case kKeyLeft: background = (background + kBackgrounds - 1) % kBackgrounds; break;
      case kKeyRight: background = (background + 1) % kBackgrounds; break;
      case kKeyEnter:
        chosen = ColourOf(foreground, background);
        done = true;
        break;
      case kKeyEsc: done = true; break;
      default: break;
    }
  }
  return chosen;
}

}  // namespace kalmo
