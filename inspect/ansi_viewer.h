// The viewer of a board's ANSI and AVATAR screens: the whole file through the terminal
// emulator onto a full-screen window, then "Press any key to continue.".
#pragma once

#include <string_view>

#include "frame/ui.h"

namespace kalmo {

// Shows a screen file (.ANS .AVT .GBS .ASC .MUS); any other name, or a file that cannot be
// opened, shows nothing.
void ViewAnsiFile(Ui& ui, std::string_view path);

}  // namespace kalmo
