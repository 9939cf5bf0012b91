// Reading kalset's area list with its windows.
#include "setup/kalset_area_list.h"

#include "areas/area_inclusion.h"
#include "areas/bbs_kind.h"

namespace kalmo {

namespace {

constexpr size_t kBbsPathLength = 79;
constexpr int kErrorPauseMs = 2000;

void ShowAreaError(KalsetState& state, std::string_view message) {
  toolkit::WindowLayout layout = toolkit::WindowLayout::Inside(10, 10, 72, 14)
                                 .Colours(state.Colour(Colour::MessageWindow), state.Colour(Colour::MessageFrame))
                                 .WithShadow();
  toolkit::Window window(state.console, layout);
  if (!window.Open()) return;
  window.WriteCentred(2, message);
  window.WriteCentred(4, "Please, correct the setup and try again.");
  state.console.Delay(kErrorPauseMs);
  window.Close();
  state.console.DrainKeys();
}

}  // namespace

bool EnsureKalsetAreaList(KalsetState& state) {
  if (state.areaListLoaded) return true;
  const BbsKind kind = static_cast<BbsKind>(state.live.Number(Setting::BbsSystem));
  state.areas.Create(kind, state.live.Text(Setting::PathToBbsFiles).substr(0, kBbsPathLength));
  if (state.areas.Status() != AreaListStatus::Usable) {
    state.areas.Done();
    ShowAreaError(state, "Error reading BBS area file");
    return false;
  }
  toolkit::Window info(state.console, KalsetWindow(state, 10, 12, 72, 14));
  info.Open();
  info.WriteCentred(2, "Reading BBS area information");
  state.console.Flush();
  state.areas.ReadAll();
  if (state.areas.AreaCount() == 0) {
    info.Close();
    state.areas.Done();
    ShowAreaError(state, "Error gathering area info");
    return false;
  }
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
