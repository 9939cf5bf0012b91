// kalset's main menu and its loop: the fourteen entries with their help lines and hot letters,
// the "eDit ctl files" submenu, the Escape rule (the highlight goes to "Exit Setup", or to
// "Save Setup" while there are unsaved changes) and the exit question menu.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

// Main-menu entry codes (they double as help numbers).
enum MainMenuCode : int {
  kMenuBbsSystem = 1,
  kMenuGeneralItems = 2,
  kMenuToggleFlags = 3,
  kMenuColours = 4,
  kMenuListSetup = 5,
  kMenuAreasToList = 6,
  kMenuFilesToIgnore = 7,
  kMenuExternalSupport = 8,
  kMenuTextMacros = 9,
  kMenuKeyboardSetup = 10,
  kMenuCompileHelp = 12,
  kMenuEditCtlFiles = 13,
  kMenuSaveSetup = 14,
  kMenuExitSetup = 15,
};

// Runs the main menu until the operator leaves the program.
void RunKalsetMenu(KalsetState& state);

// "Exit Setup": leaves at once without unsaved changes; otherwise the question menu ("Save",
// "Exit", "Exit & Save"; Escape stays). Sets state.exitRequested when the program ends.
void ExitSetup(KalsetState& state);

// Runs the action of one main-menu entry.
void RunMainMenuEntry(KalsetState& state, int code);

}  // namespace kalmo
