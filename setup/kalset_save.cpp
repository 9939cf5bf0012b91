// kalset's save of the settings file and the area inclusion file.
#include "setup/kalset_save.h"

#include "areadb/area_inclusion.h"
#include "platform/dos_path.h"
#include "platform/program_dir.h"
#include "settings/setup_file.h"

namespace kalmo {

namespace {
// Writes the live settings, then the area marks if the list is loaded, and reports on the status
// line. The saved state is updated only after these writes succeed, so after a failure whatever
// counted as unsaved still does.
constexpr int kShownMs = 500;
constexpr int kFailureShownMs = 1000;
}  // namespace

bool SaveKalsetSetup(KalsetState& state) {
  const std::string where = platform::NativeFullPath(state.settingsPath);
  ShowStatusCentred(state, "Saving Setup File : " + where);
  // The ~/.config/kalmo of an installed kalset is made by its first save.
  const platform::ProgramHome home = platform::FindProgramHome();
  platform::DosError error = platform::kDosOk;
  // Only a settings file directly in the program home has that directory made first; for another
  // path error stays kDosOk and the write goes ahead.
  if (platform::DirectoryPart(state.settingsPath) == home.directory) error = platform::MakeProgramHome(home);
  std::string failed;
  if (error == platform::kDosOk) error = WriteSetupFile(state.settingsPath, state.live, state.liveKeys);
  if (error != platform::kDosOk) {
    failed = state.settingsPath;
  } else if (state.areaListLoaded) {
    // Reached only once the settings file is written, so a failure here leaves that file new and
    // the inclusion file old.
    error = WriteAreaInclusion(state.areas, state.AreaInclusionPath());
    if (error != platform::kDosOk) failed = state.AreaInclusionPath();
  }
  if (!failed.empty()) {
    KalsetBell(state);
    ShowStatusCentred(state, "Couldn't save file : " + failed + " : " + platform::DosErrorText(error));
    state.console.Delay(kFailureShownMs);
    return false;
  }
  state.savedChecksum = state.LiveChecksum();
  state.areaMarksChanged = false;
  state.savedTo = where;
  if (state.areaListLoaded) state.savedTo += " and " + platform::NativeFullPath(state.AreaInclusionPath());
  state.console.Delay(kShownMs);
  return true;
}

}  // namespace kalmo
