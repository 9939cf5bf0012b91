// The key editor, the area inclusion editor and the colour setup as kalset's main menu calls
// them. Each edits what it is given and returns true when it changed something.
#pragma once

#include "areas/area_list.h"
#include "frame/setup_record.h"
#include "setup/key_table.h"
#include "toolkit/console.h"

namespace kalmo {

struct KalsetState;

// "Keyboard Setup": edits the working key table under the settings-screen protocol; F2 copies
// only the table to the live one.
bool EditKeyDefinitions(KalsetState& state);
// "Areas to List": the L, P and F marks of the areas, changed at once in the area list (which
// the menu has read before).
bool EditAreaInclusion(KalsetState& state);
// "Colours": the 18 colours of the working settings under the protocol; kalset repaints
// itself when the accepted colours differ.
bool EditColours(KalsetState& state);

}  // namespace kalmo
