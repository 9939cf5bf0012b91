// The internal hex viewer for program files: ScreenRows - 1 rows of 16 bytes (offset, bytes in
// hexadecimal, bytes as characters) on a full-screen window in "Edit Screen", with the keys on
// the bottom row in "Status Line":
//   Esc, Ctrl-C  end            Home  offset 0          End  the last screenful
//   Up / Down    -16 / +16      PgUp / PgDn  -821 / +821
//   Return       "Enter new address >": a hexadecimal offset (a leading "$" allowed)
//   F1           the help
// After each key the offset is kept inside the file (inspect/hex_dump.h) and keys typed ahead
// are dropped. The file is read again for every screen, so a file that shrinks or grows while
// it is shown is shown as it is now.
#pragma once

#include <functional>
#include <string_view>

#include "frame/ui.h"

namespace kalmo {

// Shows the file; one that cannot be opened shows nothing. showHelp runs for F1 (may be
// empty).
void ViewBinary(Ui& ui, std::string_view path, const std::function<void()>& showHelp);

}  // namespace kalmo
