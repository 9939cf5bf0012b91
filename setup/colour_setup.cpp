// The colour list and the colour picker.
#include "setup/colour_setup.h"

#include "setup/kalset_help.h"
#include "setup/settings_protocol.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

constexpr int kHelpNumber = 4;  // the main-menu entry's code
constexpr int kItemWidth = 21;
// The last inside row of the list: its frame (with " F2 Save ") and shadow stay above the
// status line.
constexpr int kColourListBottom = 22;

constexpr uint8_t kBlinkBit = 0x80;
constexpr int kForegrounds = 16;
constexpr int kBackgrounds = 8;

// The sample: 30 cells from column 44 on screen rows 15 to 17 (the sample window, frame
// included) take the combination being looked at.
constexpr int kSampleColumn = 44;
constexpr int kSampleWidth = 30;
constexpr int kSampleTop = 15;
constexpr int kSampleBottom = 17;

// The grid window: frame in yellow, inside in light grey; markers in white.
constexpr uint8_t kGridFrameAttr = 0x0E;
constexpr uint8_t kGridAttr = 0x07;
constexpr uint8_t kMarkerAttr = 0x0F;
constexpr uint8_t kRightArrow = 26;
constexpr uint8_t kDownArrow = 25;
constexpr uint8_t kSquare = 0xFE;  // ■

constexpr int kClickPauseMs = 200;

// Foreground 14 on background 1 gives 14 + 16 = 30 (0x1E). With a background of at most 7 the
// result stays below 128, so the blink bit is never set.
uint8_t Combination(int foreground, int background) {
  return static_cast<uint8_t>(foreground + 16 * background);
}

// Grid row of a foreground (window row 1 holds the background marker) and the window column
// of a background's "■".
int GridRow(int foreground) { return foreground + 2; }
// Each background takes three cells with the square in the middle: background 0 covers columns 3
// to 5 and background 7 columns 24 to 26, so neighbours touch without a gap.
int GridColumn(int background) { return 3 * background + 4; }

// The two blanks in front of a grid row: light grey on the first row, black on the others.
uint8_t LeadAttr(int foreground) { return foreground == 0 ? kGridAttr : 0x00; }

void FillGrid(toolkit::Window& grid) {
  for (int foreground = 0; foreground < kForegrounds; ++foreground) {
    const int row = GridRow(foreground);
    grid.WriteAt(1, row, "  ", LeadAttr(foreground));
    for (int background = 0; background < kBackgrounds; ++background)
      grid.WriteAt(GridColumn(background) - 1, row, std::string{' ', static_cast<char>(kSquare), ' '},
                   Combination(foreground, background), toolkit::GlyphSet::Drawing);
  }
}

// Draws (or erases) the two markers of a combination.
void DrawMarkers(toolkit::Window& grid, int foreground, int background, bool on) {
  grid.WriteAt(2, GridRow(foreground), std::string(1, static_cast<char>(on ? kRightArrow : ' ')),
               on ? kMarkerAttr : LeadAttr(foreground), toolkit::GlyphSet::Drawing);
  grid.WriteAt(GridColumn(background), 1, std::string(1, static_cast<char>(on ? kDownArrow : ' ')),
               on ? kMarkerAttr : kGridAttr, toolkit::GlyphSet::Drawing);
}

void PaintSample(toolkit::Screen& screen, uint8_t attr) {
  // Changes attributes only, so the sample text stays and has to be written before the first call.
  for (int row = kSampleTop; row <= kSampleBottom; ++row) screen.FillAttr(kSampleColumn, row, kSampleWidth, attr);
}

}  // namespace

uint8_t PickColour(KalsetState& state, uint8_t attribute) {
  toolkit::Screen& screen = state.screen();
  const toolkit::HiddenCursor hidden(screen);
  attribute = static_cast<uint8_t>(attribute & ~kBlinkBit);
  int foreground = attribute % 16;
  int background = attribute / 16;

  toolkit::Window sample(state.console, KalsetWindow(state, 45, 16, 72, 16));
  if (!sample.Open()) KalsetFatal(state, "", 0, true);
  sample.WriteAt(1, 1, " Sample Colour ...");
  PaintSample(screen, attribute);
  toolkit::Window grid(state.console,
                       toolkit::WindowLayout::Inside(6, 4, 34, 21).Colours(kGridAttr, kGridFrameAttr).WithShadow());
  if (!grid.Open()) KalsetFatal(state, "", 0, true);
  FillGrid(grid);
  DrawMarkers(grid, foreground, background, true);

  bool chosen = false;
  for (bool done = false; !done;) {
    const toolkit::InputEvent event = state.console.ReadEvent();
    const int oldForeground = foreground;
    const int oldBackground = background;
    if (event.IsClick()) {
      // A click anywhere chooses (left) or leaves (right), after a moment to see it.
      state.console.Delay(kClickPauseMs);
      chosen = event.IsLeftClick();
      break;
    }
    switch (event.key) {
      case toolkit::kKeyUp: foreground = (foreground + kForegrounds - 1) % kForegrounds; break;
      case toolkit::kKeyDown: foreground = (foreground + 1) % kForegrounds; break;
      case toolkit::kKeyLeft: background = (background + kBackgrounds - 1) % kBackgrounds; break;
      case toolkit::kKeyRight: background = (background + 1) % kBackgrounds; break;
      case toolkit::kKeyEnter: chosen = done = true; continue;
      case toolkit::kKeyEsc: done = true; continue;
      default: continue;
    }
    DrawMarkers(grid, oldForeground, oldBackground, false);
    DrawMarkers(grid, foreground, background, true);
    PaintSample(screen, Combination(foreground, background));
  }
  grid.Close();
  sample.Close();
  return chosen ? Combination(foreground, background) : attribute;
}

bool EditColours(KalsetState& state) {
  const std::string before = state.LiveChecksum();
  state.BeginWorking();
  const std::string openChecksum = state.LiveChecksum();

  toolkit::PickListLayout layout;
  layout.window = KalsetWindow(state, 47, 4, 67, kColourListBottom);
  layout.window.WithText(toolkit::FrameText::BottomLeft(" F2 Save "));
  layout.count = static_cast<int>(kColourCount);
  layout.columns = 1;
  layout.itemWidth = kItemWidth;
  layout.colours.normal = state.Colour(Colour::MenuNormal);
  layout.colours.highlight = state.Colour(Colour::MenuSelectBar);
  layout.itemText = [](int index) { return std::string(ColourDescriptors()[static_cast<size_t>(index)].item); };
  layout.exitKeys = {toolkit::kKeyF2};
  layout.keyHook = HelpOnNumber(state, kHelpNumber);
  toolkit::PickList list(state.console, std::move(layout));
  if (!list.Open()) KalsetFatal(state, " Failed to Init PickList ", 0, true);
  for (;;) {
    const toolkit::PickResult result = list.Run();
    if (result.end == toolkit::PickEnd::Chosen) {
      const Colour colour = ColourDescriptors()[static_cast<size_t>(result.index)].id;
      state.working.SetColour(colour, PickColour(state, state.working.GetColour(colour)));
      continue;
    }
    if (result.end == toolkit::PickEnd::ExtraKey) {
      state.AcceptWorking();
      break;
    }
    if (MayLeaveScreen(state, openChecksum)) break;
  }
  list.Close();
  return state.LiveChecksum() != before;
}

}  // namespace kalmo
