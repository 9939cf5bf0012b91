// The board's areas as kalmo knows them while it runs: the area list, read from the BBS's
// database when an area is first needed (EnsureAreaList, areas/area_pick.h), and the current
// area -- the one open in the editor, or opened last, where the area pick list starts. The
// program holds one and hands it to the screens that choose, open or list areas.
#pragma once

#include "areadb/area_list.h"

namespace kalmo {

struct BoardAreas {
  AreaList list;
  bool loaded = false;  // the list was read (and is not empty)
  int current = -1;     // area index; -1 before any area was opened
};

}  // namespace kalmo
