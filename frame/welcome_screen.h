// The welcome screen painted once at start: a diagonal texture of the background text over the
// screen, two lines, and "Welcome to Kalmo" on the top row. It stays behind the menu and the
// windows opened from it. Its "Background" colour is also the screen's background colour, in
// which a terminal larger than the screen shows the cells the screen does not cover.
#pragma once

#include <string>

#include "frame/ui.h"

namespace kalmo {

// "«» " + background text + " ", or "«» Kalmo " when the text is empty; at most 80 characters.
std::string WelcomePattern(const std::string& backgroundText);

void PaintWelcomeScreen(Ui& ui);

}  // namespace kalmo
