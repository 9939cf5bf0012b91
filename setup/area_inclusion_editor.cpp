// The area inclusion editor: item texts, the flag keys, zooming and the status line.
#include "setup/area_inclusion_editor.h"

#include <algorithm>
#include <vector>

#include "areadb/access_level.h"
#include "areadb/area_number.h"
#include "setup/kalset_help.h"

namespace kalmo {

namespace {

// Runs a modal pick list directly on the area list held in the program state. The list calls back
// into this code for the text of an item, for the status line when the highlight moves, and for
// keys it should treat specially. All of these read or change the same AreaList, so there is
// nothing to copy back at the end. Whether anything changed is found by comparing a snapshot of
// the flags taken before the list opens with one taken after it closes.
constexpr int kHelpNumber = 6;  // the main-menu entry's code
constexpr int kAccessLevelColumn = 70;
constexpr toolkit::KeyCode kKeyAltZ = 0x2C00;
// Placed on both sides of the flag field in an item's text; it takes effect through switchOnChar1
// in the layout.
constexpr char kSwitchColours = '\x01';

// Item widths by "Columns in area list" 1..3: in the window, and zoomed.
constexpr int kItemWidths[3][2] = {{78, 78}, {35, 39}, {23, 26}};

// The three flags of an area, their letter (Ctrl + the letter inverts the flag of every area).
struct AreaFlag {
  // Pointers to the member functions let the flag field, the snapshot and the key handling share
  // one table, whose order is also the order of the letters on screen.
  char letter;
  bool (AreaList::*get)(int) const;
  void (AreaList::*toggle)(int);
};
constexpr AreaFlag kFlags[] = {
    {'L', &AreaList::GetListFlag, &AreaList::ToggleListFlag},
    {'P', &AreaList::GetPasswordFlag, &AreaList::TogglePasswordFlag},
    {'F', &AreaList::GetDirListFlag, &AreaList::ToggleDirListFlag},
};

// " LPF " with a blank for each flag that is off.
std::string FlagField(const AreaList& areas, int index) {
  // The result is five characters whatever the flags are, so the area names stay aligned. With
  // list and directory list on and password off it is " L F ".
  std::string field = " ";
  for (const AreaFlag& flag : kFlags) field += (areas.*flag.get)(index) ? flag.letter : ' ';
  return field + " ";
}

// All flags of all areas, to tell afterwards whether anything changed.
std::vector<bool> FlagSnapshot(const AreaList& areas) {
  // Stored area by area, three entries each, so two snapshots can be compared directly as long as
  // the number of areas stays the same.
  std::vector<bool> flags;
  for (int i = 0; i < areas.AreaCount(); ++i)
    for (const AreaFlag& flag : kFlags) flags.push_back((areas.*flag.get)(i));
  return flags;
}

// L/P/F (either case) invert the flag of the highlighted area, Ctrl-L/P/F that of every area.
bool ToggleFlags(AreaList& areas, toolkit::KeyCode key, int highlighted) {
  const uint8_t ch = toolkit::KeyChar(key);
  for (const AreaFlag& flag : kFlags) {
    // Adding 32 to an ASCII capital gives the small letter: 'L' is 76 and 'l' is 108.
    if (ch == static_cast<uint8_t>(flag.letter) || ch == static_cast<uint8_t>(flag.letter + 32)) {
      (areas.*flag.toggle)(highlighted);
      return true;
    }
    // Subtracting 64 gives the control character: 76 - 64 = 12 for Ctrl-L.
    if (ch == static_cast<uint8_t>(flag.letter - 64)) {
      // Inverts area by area instead of setting one common value, so a mixed selection stays
      // mixed, and a second press restores it.
      for (int i = 0; i < areas.AreaCount(); ++i) (areas.*flag.toggle)(i);
      return true;
    }
  }
  return false;
}

void ShowAreaStatus(KalsetState& state, BbsKind kind, int index) {
  toolkit::Screen& screen = state.screen();
  const int row = state.ScreenRows();
  const uint8_t attr = state.Colour(Colour::StatusLine);
  // The row is blanked first, or the end of a longer path would remain behind a shorter one.
  screen.PutText(1, row, std::string(static_cast<size_t>(screen.Columns()), ' '), attr);
  screen.PutText(1, row, state.areas.AreaPath(index), attr);
  // Written after the path, so the level name stays readable where a long path reaches column 70.
  screen.PutText(kAccessLevelColumn, row, AccessLevelName(kind, state.areas.AreaLevel(index)), attr);
}

}  // namespace

int AreaInclusionItemWidth(int columnsSetting, bool zoomed) {
  // The clamp keeps the table index valid for any stored byte: 0 is treated as 1, and 7 as 3,
  // which gives widths 23 and 26.
  const int columns = std::clamp(columnsSetting, 1, 3);
  return kItemWidths[columns - 1][zoomed ? 1 : 0];
}

bool EditAreaInclusion(KalsetState& state) {
  AreaList& areas = state.areas;
  if (!state.areaListLoaded || areas.AreaCount() == 0) return false;
  const std::vector<bool> before = FlagSnapshot(areas);
  const BbsKind kind = static_cast<BbsKind>(state.live.Number(Setting::BbsSystem));
  const bool fullMaximus = state.live.Flag(Setting::FullMaximusAreaNumbers);
  const int columnsSetting = state.live.Number(Setting::ColumnsInAreaList);
  // One row short of the screen, so the status line stays visible when zoomed.
  const toolkit::Rect fullScreen{1, 1, state.screen().Columns(), state.ScreenRows() - 1};

  toolkit::PickListLayout layout;
  layout.window = toolkit::WindowLayout::Inside(5, 3, 75, state.ScreenRows() - 4)
                    .Colours(state.Colour(Colour::MenuNormal), state.Colour(Colour::AreaSelectFrame))
                    .WithShadow()
                    .WithText(toolkit::FrameText::TopLeft("Areas to be included in different lists"))
                    .WithText(toolkit::FrameText::Make(toolkit::FrameEdge::Top, toolkit::FrameAlign::Right,
                                                       "F1 Help/Alt-Z Zoom"));
  // Kept as a copy because the layout is moved into the pick list below, and leaving the zoom
  // needs the original rectangle.
  const toolkit::Rect normalOuter = layout.window.outer;
  layout.count = areas.AreaCount();
  layout.columns = 0;
  layout.itemWidth = AreaInclusionItemWidth(columnsSetting, false);
  layout.colours.normal = state.Colour(Colour::MenuNormal);
  layout.colours.highlight = state.Colour(Colour::MenuSelectBar);
  layout.colours.altNormal = state.Colour(Colour::AreaSelectWindow);
  layout.colours.altHighlight = state.Colour(Colour::AreaSelectFrame);
  layout.switchOnChar1 = true;
  // Holds the area list by reference, so each call shows the current flags; number style and kind
  // are fixed for the whole run.
  layout.itemText = [&areas, kind, fullMaximus](int index) {
    return " " + AreaNumberDisplay(areas, index, kind, fullMaximus) + kSwitchColours + FlagField(areas, index) +
           kSwitchColours + areas.AreaName(index);
  };
  layout.onMove = [&state, kind](int index) { ShowAreaStatus(state, kind, index); };
  layout.exitKeys = {toolkit::kKeyF2};
  // The key hook has to be in the layout before the list exists, so it reaches the list through
  // this pointer, which is filled in after construction.
  toolkit::PickList* shown = nullptr;
  bool zoomed = false;
  // Captures locals by reference. That holds because the list is declared after them and so is
  // destroyed first.
  layout.keyHook = [&](toolkit::KeyCode key, int highlighted) {
    if (key == toolkit::kKeyF1) {
      ShowContextHelp(state, kHelpNumber);
      return toolkit::HookAnswer::Handled;
    }
    if (key == kKeyAltZ && shown) {
      zoomed = !zoomed;
      shown->SetLayout(zoomed ? fullScreen : normalOuter, 0, AreaInclusionItemWidth(columnsSetting, zoomed));
      return toolkit::HookAnswer::Handled;
    }
    // Keys that match no flag are reported as not handled here, which leaves them to the list.
    return ToggleFlags(areas, key, highlighted) ? toolkit::HookAnswer::Handled : toolkit::HookAnswer::NotMine;
  };

  toolkit::PickList list(state.console, std::move(layout));
  shown = &list;
  if (!list.Open()) KalsetFatal(state, " Failed to Init PickList ", 0, true);
  // The result is not needed: flags change at the key press, so every way of closing the list
  // means the same.
  list.Run();
  list.Close();
  ShowStatusCentred(state, "");
  state.console.DrainKeys();
  // Compares states, not key presses: a flag inverted twice counts as unchanged.
  return FlagSnapshot(areas) != before;
}

}  // namespace kalmo
