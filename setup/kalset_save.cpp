// kalset's save of the settings file and the area inclusion file.
#include "setup/kalset_save.h"

#include "areas/area_inclusion.h"
#include "frame/setup_file.h"

namespace kalmo {

namespace {
// Writes the settings first and the area inclusion file second, and stops at the first failure.
// The path left in failed therefore names the file that broke the save, and an empty one means
// success. The saved state is updated only after that check.
constexpr int kShownMs = 500;
constexpr int kFailureShownMs = 1000;
}  // namespace

bool SaveKalsetSetup(KalsetState& state) {
  ShowStatusCentred(state, "Saving Setup File : " + state.settingsPath);
  std::string failed;
  // When the second write fails, savedChecksum and areaMarksChanged stay as they were although the
  // settings file is already new.
  if (WriteSetupFile(state.settingsPath, state.live, state.liveKeys) != platform::kDosOk)
    failed = state.settingsPath;
  else if (state.areaListLoaded &&
           WriteAreaInclusion(state.areas, state.AreaInclusionPath()) != platform::kDosOk)
    failed = state.AreaInclusionPath();
  if (!failed.empty()) {
    KalsetBell(state);
    ShowStatusCentred(state, "Couldn't save file : " + failed);
    state.console.Delay(kFailureShownMs);
    return false;
  }
  state.savedChecksum = state.LiveChecksum();
  state.areaMarksChanged = false;
  state.console.Delay(kShownMs);
  return true;
}

}  // namespace kalmo
