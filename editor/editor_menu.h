// The editor's pull-down menu bar on row 1: nine titles whose entries run editor commands. It
// opens on the entry chosen last, for the whole run of the program.
#pragma once

#include "frame/ui.h"
#include "toolkit/menu_bar.h"

namespace kalmo {

// Titles, entries, hot letters, help texts and command numbers of the editor menu, in the menu
// colours.
toolkit::MenuBarLayout EditorMenuLayout(const Ui& ui);

// Runs the menu, opening on the entry chosen last (lastChoice, a command number; 0 before any)
// and keeping the choice there; an opening event (the click on the bar that opened it) is
// handled first. The command number of the entry chosen, or 0 when the menu was left.
int RunEditorMenu(Ui& ui, int& lastChoice, const toolkit::InputEvent* opening = nullptr);

}  // namespace kalmo
