// Windows that tell the sysop what stands in the way and what to do about it: a message window
// sized to its text (long paths and lists of names wrapped inside it, never cut), and the
// message of an area on a drive this machine cannot reach.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "areadb/area_list.h"
#include "frame/ui.h"
#include "platform/drive_check.h"

namespace kalmo {

// The widest line a sized message window holds.
inline constexpr int kMessageTextWidth = 66;

// A message window ("Message Window" / "Message Frame", the title in the top frame) centred on
// the screen and as large as its text: each paragraph wrapped to kMessageTextWidth columns,
// one blank row above and below; the error sound, "Press any key to continue." and a wait for a
// key; the window is closed on return.
void ShowMessageLines(Ui& ui, std::string_view title, const std::vector<std::string>& paragraphs);

// An area (or a typed directory, with an empty title) on a drive that cannot be used: the
// area's title ("Area 3 : Utilities"), the path and the problem with its fix ("drive E: is not
// mapped: set KALMO_DRIVE_E to its directory"), until a key.
void DriveProblemDialog(Ui& ui, std::string_view areaTitle, const std::string& path,
                        const platform::DriveCheck& check);

// Checks the area's download directory and files.bbs; when one lies on a drive that cannot be
// used, shows DriveProblemDialog with the area's number and name and answers true.
bool ShowAreaDriveProblem(Ui& ui, const AreaList& areas, int area);

}  // namespace kalmo
