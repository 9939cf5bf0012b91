// The area list on demand and the area pick list of kalmo. EnsureAreaList reads the BBS's area
// database the first time an area is needed, with the information box and the error boxes;
// PickArea is the window in which the operator chooses an area.
#pragma once

#include <string>

#include "frame/board_areas.h"
#include "frame/ui.h"

namespace kalmo {

// Reads the area list once (nothing when it is already loaded). On failure it shows
// "Error reading BBS area file" or "Error gathering area info" and the list stays unloaded, so
// the next call tries again. True when the list is loaded.
// When it fails, *problem (if given) says why, as the error window did.
bool EnsureAreaList(Ui& ui, BoardAreas& areas, std::string* problem = nullptr);

enum class PickAreaResult {
  Nothing = 0,    // left with Esc or a right click
  Chosen = 1,     // an area was chosen
  CtrlEnter = 2,  // Ctrl-Enter was pressed (only when allowCtrlEnter)
};

struct PickedArea {
  PickAreaResult result = PickAreaResult::Nothing;
  int area = -1;  // Chosen: the index of the area chosen; otherwise -1
};

// The framed multi-column pick list of all areas (read first when needed), starting on the
// current area; the status line shows the highlighted area's download path (and its files.bbs
// with /D) and "Access Level : ". Enter or a left click chooses, Esc or a right click leaves.
// Typed digits go to the area of that number, typed letters to the next area whose name starts
// with them (toolkit/typed_jump.h; a pause of a second starts anew); a prefix that names no
// area gives the invalid-key sound. It changes nothing but the highlight: what the choice is
// for is the caller's business.
PickedArea PickArea(Ui& ui, BoardAreas& areas, bool allowCtrlEnter = false);

}  // namespace kalmo
