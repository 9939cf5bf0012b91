// "Areas to List": a pick list of every area of kalset's area list, each item showing the
// area's number, its flag field " LPF " in the alternate colours and its name. L, P and F
// invert the list, password and directory-list flag of the highlighted area, Ctrl-L, Ctrl-P
// and Ctrl-F the flag of every area; the flags change at once in the area list (no working
// copy, no question) and reach areafile.klm when the settings are saved. The status line shows
// the highlighted area's download directory and the name of its access level. Alt-Z switches
// between the window and the full screen, F2 or Escape close, F1 gives help.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

// The list must have been read (EnsureKalsetAreaList). True when a flag differs afterwards.
bool EditAreaInclusion(KalsetState& state);

// The width of an item for the setting "Columns in area list" (a value below 1 counts as 1,
// above 3 as 3), in the window or zoomed to the full screen.
int AreaInclusionItemWidth(int columnsSetting, bool zoomed);

}  // namespace kalmo
