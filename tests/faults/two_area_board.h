// The board the editor's fault tests work on: two areas, C:\FILES\UTILS\ and C:\FILES\GAMES\,
// in a RemoteAccess 2.xx database, with C:\TEMP\ as "Temporary DIR"; drive C: and the program
// directory point at it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "settings/setup_record.h"
#include "tests/support/temp_dir.h"
#include "tools/board_maker.h"

namespace kalmo::testing {

inline void WriteTwoAreaBoard(const TempDir& dir) {
  std::vector<PlannedArea> areas(2);
  const char* names[] = {"UTILS", "GAMES"};
  for (size_t i = 0; i < areas.size(); ++i) {
    areas[i].area.name = std::string("Area ") + names[i];
    areas[i].area.downloadPath = DownloadPathFor(names[i]);
    areas[i].directory = names[i];
  }
  std::string error;
  if (!WriteBoardFrame(dir.path(), BbsKind::RemoteAccess2, areas, &error)) ADD_FAILURE() << error;
  MakeDirs(dir / "TEMP");
  setenv("KALMO_DRIVE_C", dir.path().c_str(), 1);
  setenv("KALMO_HOME", dir.path().c_str(), 1);
}

// kalmo's settings for that board.
inline void ConfigureTwoAreaBoard(SetupRecord& setup) {
  setup.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess2));
  setup.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
  setup.SetText(Setting::TemporaryDir, "C:\\TEMP\\");
  setup.SetFlag(Setting::DisplayFileInfo, false);
}

}  // namespace kalmo::testing
