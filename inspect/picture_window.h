// The picture information window: name, date, size and resolution of a GIF or JPEG file, shown
// when the operator asks to look at a picture as if it were an archive.
#pragma once

#include <string_view>

#include "frame/ui.h"

namespace kalmo {

// Shows the window for directory + name (directory ends in "\"): in fixed colours, labels and
// rules in 1F hex, values in 1E hex; a missing file gives " File does not exist ...". Waits
// for a key ("Press any key to continue." on the status line), then closes the window.
void ShowPictureWindow(Ui& ui, std::string_view directory, std::string_view name);

}  // namespace kalmo
