// The key editor, the area inclusion editor and the colour setup, as kalset's main menu calls
// them: EditKeyDefinitions, EditAreaInclusion and EditColours.
#pragma once

#include "setup/area_inclusion_editor.h"
#include "setup/colour_setup.h"
#include "setup/key_editor.h"
