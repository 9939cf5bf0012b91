// Reading kalset's area list with its windows.
#include "setup/kalset_area_list.h"

#include "areadb/area_inclusion.h"
#include "areadb/area_problems.h"
#include "areadb/bbs_kind.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// Loads the BBS area list into the shared state on first need and lets go of it again. A load
// creates the list, checks its status, reads the areas and then applies the inclusion file; a
// failure before that last step shows an error window and leaves areaListLoaded false, so a later
// call starts over.
constexpr size_t kBbsPathLength = 79;
constexpr int kErrorPauseMs = 2000;

// The message, the problem under it (naming the file or setting and the fix) and "Please,
// correct the setup and try again."; after the pause the problem stays until a key.
void ShowAreaError(KalsetState& state, std::string_view message, std::string_view problem) {
  constexpr int kTextWidth = 59;
  const std::vector<std::string> lines = platform::WrapLines(problem, kTextWidth);
  // An empty problem adds no rows. Three wrapped lines stretch the inside to screen rows 10 to 17,
  // with the problem on window rows 3 to 5 and the advice on row 7.
  const int extra = problem.empty() ? 0 : static_cast<int>(lines.size());
  toolkit::WindowLayout layout = toolkit::WindowLayout::Inside(10, 10, 72, 14 + extra)
                                 .Colours(state.Colour(Colour::MessageWindow), state.Colour(Colour::MessageFrame))
                                 .WithShadow();
  toolkit::Window window(state.console, layout);
  if (!window.Open()) return;
  window.WriteCentred(2, message);
  for (int i = 0; i < extra; ++i) window.WriteCentred(3 + i, lines[static_cast<size_t>(i)]);
  window.WriteCentred(4 + extra, "Please, correct the setup and try again.");
  state.console.Delay(kErrorPauseMs);
  // Drops keys typed during the pause; otherwise ReadEvent could take one of them and close the
  // window before the problem was read.
  state.console.DrainKeys();
  if (extra > 0) {
    ShowStatusCentred(state, "Press any key to continue.");
    state.console.ReadEvent();
  }
  window.Close();
}

}  // namespace

bool EnsureKalsetAreaList(KalsetState& state) {
  // A loaded list is kept even if the BBS kind or path has changed since, so such a change needs
  // ReleaseKalsetAreaList first.
  if (state.areaListLoaded) return true;
  const BbsKind kind = static_cast<BbsKind>(state.live.Number(Setting::BbsSystem));
  const std::string bbsPath = state.live.Text(Setting::PathToBbsFiles).substr(0, kBbsPathLength);
  state.areas.Create(kind, bbsPath);
  if (state.areas.Status() != AreaListStatus::Usable) {
    const std::string problem = AreaListProblemText(state.areas, kind, bbsPath);
    state.areas.Done();
    ShowAreaError(state, "Error reading BBS area file", problem);
    return false;
  }
  toolkit::Window info(state.console, KalsetWindow(state, 10, 12, 72, 14));
  info.Open();
  info.WriteCentred(2, "Reading BBS area information");
  state.console.Flush();
  state.areas.ReadAll();
  if (state.areas.AreaCount() == 0) {
    info.Close();
    const std::string problem = AreaListProblemText(state.areas, kind, bbsPath);
    state.areas.Done();
    ShowAreaError(state, "Error gathering area info", problem);
    return false;
  }
  // The next text is shorter (21 characters against 28), so without the clearing both ends of the
  // old one would stay visible.
  info.ClearRow(2);
  info.WriteCentred(2, "Checking tagged areas");
  ApplyAreaInclusion(state.areas, state.AreaInclusionPath());
  state.areaListLoaded = true;
  info.Close();
  return true;
}

void ReleaseKalsetAreaList(KalsetState& state) {
  state.areas.Done();
  state.areaListLoaded = false;
  state.areaMarksChanged = false;  // the marks went with the list
}

}  // namespace kalmo
