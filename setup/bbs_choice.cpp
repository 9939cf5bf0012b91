// The BBS pick list and the RemoteAccess 2.xx notice.
#include "setup/bbs_choice.h"

#include <algorithm>

#include "areadb/bbs_kind.h"
#include "setup/kalset_area_list.h"
#include "setup/kalset_help.h"

namespace kalmo {

namespace {

// Lets the user pick the BBS kind and writes the choice straight into the live settings. Row
// numbers of the list, values of BbsKind and the stored number are the same thing, so the index is
// cast or stored without a lookup. When the kind really changes, the loaded area list is released
// before the new number is written. The notice comes last and depends on what the settings then
// hold.
constexpr int kRemoteAccess2 = static_cast<int>(BbsKind::RemoteAccess2);
constexpr int kHelpNumber = 1;  // the main-menu entry's code

void ShowRemoteAccess2Notice(KalsetState& state) {
  toolkit::Window window(state.console, KalsetWindow(state, 10, 12, 72, 15));
  if (!window.Open())
    KalsetFatal(state, "Failed to initialize Window, Status = " + std::to_string(kToolkitLayoutFailure), 0, true);
  const auto centred = [&window](int row, std::string_view text) {
    constexpr int kWidth = 60;
    // Half of the unused width goes in front, counted from column 1: a text of 46 characters gets
    // (60 - 46) / 2 = 7 and starts at column 8. The lower bound of 0 keeps a text wider than 60
    // from starting left of column 1.
    window.WriteAt(1 + std::max(0, (kWidth - static_cast<int>(text.size())) / 2), row, text);
  };
  centred(2, "Kalmo does not handle the RemoteAccess 2.xx");
  centred(3, "filedatabase. It only supports files.bbs files");
  state.screen().SetCursorShape(toolkit::CursorShape::Hidden);
  state.console.ReadEvent();
  // Discards keys still waiting, so they do not act on the screen that follows.
  state.console.DrainKeys();
  window.Close();
}

}  // namespace

void RunBbsChoice(KalsetState& state) {
  const int stored = state.live.Number(Setting::BbsSystem);
  const int count = kBbsKindCount;
  toolkit::PickListLayout layout;
  layout.window = KalsetWindow(state, 15, 9, 35, 19);
  layout.window.WithText(toolkit::FrameText::BottomLeft(" F2 Save "));
  layout.count = count;
  layout.columns = 1;
  layout.itemWidth = 21;
  layout.colours.normal = state.Colour(Colour::MenuNormal);
  layout.colours.highlight = state.Colour(Colour::MenuSelectBar);
  layout.itemText = [](int index) { return std::string(BbsKindRowText(static_cast<BbsKind>(index))); };
  layout.exitKeys = {toolkit::kKeyF2};
  // Only the start row is clamped; a stored number beyond the last row starts on the last row and
  // stays as it is unless the user accepts.
  layout.start = std::clamp(stored, 0, count - 1);
  layout.keyHook = HelpOnNumber(state, kHelpNumber);
  toolkit::PickList list(state.console, std::move(layout));
  if (!list.Open()) KalsetFatal(state, " Failed to Init PickList ", 0, true);
  const toolkit::PickResult result = list.Run();
  list.Close();
  // Enter chooses as F2 does.
  const bool accepted = result.end == toolkit::PickEnd::Chosen ||
                        (result.end == toolkit::PickEnd::ExtraKey && result.event.IsKey(toolkit::kKeyF2));
  // Compared with the stored number and not the clamped start row, so accepting the first
  // highlighted row still replaces an out-of-range value. Accepting the same kind keeps the loaded
  // area list.
  if (accepted && result.index != stored) {
    ReleaseKalsetAreaList(state);
    state.live.SetNumber(Setting::BbsSystem, result.index);
  }
  // Reads the setting again instead of using the list's result, because after Escape the result's
  // row is not the kind in force.
  if (state.live.Number(Setting::BbsSystem) == kRemoteAccess2) ShowRemoteAccess2Notice(state);
}

}  // namespace kalmo
