// The entries of the Toggle Flags menu and what Enter does with each.
#include "setup/toggle_menu.h"

#include <cstdio>

#include "setup/kalset_help.h"
#include "setup/settings_protocol.h"
#include "toolkit/popup_menu.h"

namespace kalmo {

namespace {

// Chooses the text that ToggleValueText builds. For ToggleEntry only Flag differs, because the
// other three kinds step through the row's minimum to maximum in the same way.
enum class ToggleKind : uint8_t {
  Flag,       // " No" / "Yes"
  Digit,      // one digit
  TwoDigits,  // 01..20
  VideoMode,  // "   25", "43/50", " Auto"
};

// One row supplies the menu item, the setting behind it and the way its value is shown and
// changed. The code is what the menu passes back to the callbacks. The hot position counts from 1:
// in "delay When explode" 7 is the W. The range is not consulted for Flag rows.
struct ToggleEntryRow {
  int code;
  const char* text;
  int hot;
  Setting setting;
  ToggleKind kind;
  int32_t minimum;
  int32_t maximum;
  const char* help;
};

// The order here is the order on the screen. Codes must stay unique, since RowOf returns the first
// match, and they are not indexes: 48 is not used. The hot letters also differ from row to row, so
// a new entry needs a free letter.
constexpr ToggleEntryRow kToggles[] = {
    {40, "Exploding windows ", 1, Setting::ExplodingWindows, ToggleKind::Flag, 0, 1,
     "Do You want the Windows on the Screen to Explode on to it"},
    {41, "Display fileInfo ", 1, Setting::DisplayFileInfo, ToggleKind::Flag, 0, 1,
     "Display Size and Dateof the Current File on the Statusline ?"},
    {42, "Keep *.bak files          ", 1, Setting::KeepBakFiles, ToggleKind::Flag, 0, 1,
     "Save Files.Bbs as Files.Bak when saving ?"},
    {43, "Noise when explode        ", 1, Setting::NoiseWhenExplode, ToggleKind::Flag, 0, 1,
     "Do You want SoundEffects when Exploding the Windows"},
    {44, "Swap when shelling        ", 1, Setting::SwapWhenShelling, ToggleKind::Flag, 0, 1,
     "Should Kalmo swap out itself from memory when executing xternal programs"},
    {45, "Columns in area list      ", 1, Setting::ColumnsInAreaList, ToggleKind::Digit, 1, 3,
     "How many columns will be displayed in the area pick list"},
    {46, "delay When explode        ", 7, Setting::DelayWhenExplode, ToggleKind::TwoDigits, 1, 20,
     "Set the Explode Delay to fit Your System"},
    {47, "In arealist when start    ", 1, Setting::InAreaListWhenStart, ToggleKind::Flag, 0, 1,
     "If active Kalmo will press an <Enter> into the keyboard buffer at startup"},
    {49, "Video mode                ", 1, Setting::VideoMode, ToggleKind::VideoMode, 1, 3,
     "Use EGA/VGA Text Mode when possible or adjust ?"},
    {50, "Pause after DOS shell     ", 1, Setting::PauseAfterDosShell, ToggleKind::Flag, 0, 1,
     "Make a Pause after You have Executed any External Utilities ?"},
    {51, "eMpty lines last          ", 2, Setting::EmptyLinesLast, ToggleKind::Digit, 0, 5,
     "Leave this many empty lines last in Files.Bbs. 0 = No empty lines"},
    {52, "Fast move between drives  ", 1, Setting::FastMoveBetweenDrives, ToggleKind::Flag, 0, 1,
     "Try to perfrom fast move even between drives ?"},
    {53, "fUll Maximus areanumbers  ", 2, Setting::FullMaximusAreaNumbers, ToggleKind::Flag, 0, 1,
     "Use full 9 chars area numbers in Maximus 2.00 mode ?"},
    {54, "sTrip char #255           ", 2, Setting::StripChar255, ToggleKind::Flag, 0, 1,
     "Replace character #255 with #32 (space) in files.bbs ?"},
};

constexpr int kMenuLeft = 5;
constexpr int kMenuTop = 8;
constexpr int kMenuWidth = 30;  // columns 5 to 34

// Returns nullptr for a code without a row, such as 48, so both callers test the result before
// using it.
const ToggleEntryRow* RowOf(int code) {
  for (const ToggleEntryRow& row : kToggles)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

std::string ToggleValueText(const SetupRecord& record, int code) {
  const ToggleEntryRow* row = RowOf(code);
  if (row == nullptr) return {};
  const int32_t value = record.Number(row->setting);
  char text[16];
  switch (row->kind) {
    case ToggleKind::Flag: return value != 0 ? "Yes" : " No";
    // The remainder keeps the text to one digit even when the stored number is outside the row's
    // range: 12 shows as "2".
    case ToggleKind::Digit: std::snprintf(text, sizeof text, "%d", static_cast<int>(value % 10)); return text;
    // Padded to two digits so the column keeps its width: 5 shows as "05", and an out-of-range 120
    // as "20".
    case ToggleKind::TwoDigits: std::snprintf(text, sizeof text, "%02d", static_cast<int>(value % 100)); return text;
    // Values other than 1 and 2 show as Auto, not just 3. From such a value ToggleEntry goes to 1.
    case ToggleKind::VideoMode:
      if (value == 1) return "   25";
      if (value == 2) return "43/50";
      return " Auto";
  }
  return {};
}

void ToggleEntry(SetupRecord* record, int code) {
  const ToggleEntryRow* row = RowOf(code);
  if (row == nullptr) return;
  const int32_t value = record->Number(row->setting);
  if (row->kind == ToggleKind::Flag) {
    record->SetNumber(row->setting, value != 0 ? 0 : 1);
    return;
  }
  // With the range 1 to 20, 19 becomes 20, 20 becomes 1, and a stored 0 or 25 also becomes 1. The
  // step cannot overflow, because it is taken only below the maximum.
  const bool wraps = value >= row->maximum || value < row->minimum;
  record->SetNumber(row->setting, wraps ? row->minimum : value + 1);
}

void RunToggleFlags(KalsetState& state) {
  state.BeginWorking();
  const std::string openChecksum = state.LiveChecksum();
  toolkit::PopupMenuLayout layout = KalsetPopupMenu(state, kMenuLeft, kMenuTop, kMenuWidth);
  for (const ToggleEntryRow& row : kToggles) layout.entries.push_back(toolkit::MenuItem(row.code, row.text, row.hot, row.help));
  layout.valueText = [&state](int code) { return ToggleValueText(state.working, code); };
  layout.stayOpenOnChoice = true;
  layout.onChoice = [&state](int code) { ToggleEntry(&state.working, code); };
  layout.exitKeys = {toolkit::kKeyF2};
  layout.keyHook = HelpOnHighlighted(state);
  toolkit::PopupMenu menu(state.console, std::move(layout));
  if (!menu.Open())
    KalsetFatal(state, "Error initializing sub menu: " + std::to_string(kToolkitLayoutFailure), 1, true);
  for (;;) {
    const toolkit::MenuResult result = menu.Run();
    if (result.end == toolkit::MenuEnd::ExtraKey && result.event.IsKey(toolkit::kKeyF2)) {
      state.AcceptWorking();
      ApplyWindowSwitches(state);
      break;
    }
    if (result.end == toolkit::MenuEnd::Left && MayLeaveScreen(state, openChecksum)) break;
  }
  menu.Close();
}

}  // namespace kalmo
