// The version screen: shown for a moment at start, and from the main menu ("Version") and the
// editor's menu ("About...") until a key is pressed.
#pragma once

#include "frame/ui.h"

namespace kalmo {

inline constexpr const char* kVersionText = "Version 1.96";

// menuForm false: the start-up form (800 ms); true: waits with "Press any key to continue.".
// Afterwards the key hints are on the status line.
void ShowVersionScreen(Ui& ui, bool menuForm);

}  // namespace kalmo
