// Key input, the status line and the three sounds shared by every screen of kalmo.
// Every wait for a key goes through ReadEvent, which presents the screen and blocks without
// using processor time; it gives the next key or mouse click (toolkit/input_event.h).
#pragma once

#include <string_view>

#include "frame/ui.h"
#include "toolkit/input_event.h"

namespace kalmo {

toolkit::InputEvent ReadEvent(Ui& ui);

// 80 blanks on the status line (row ScreenRows) in "Status Line".
void ClearStatusLine(Ui& ui);
// Text on the status line at a column in "Status Line" (the rest of the line is kept).
void StatusText(Ui& ui, int column, std::string_view text);
// The status line cleared, then text at column 1 (a message padded to 80 columns).
void StatusMessage(Ui& ui, std::string_view text);
// The status line cleared, then text at a column.
void StatusMessageAt(Ui& ui, int column, std::string_view text);

// The status line cleared, then "<key>-Help <key>-Menu" with the first keys bound to
// "OnLine Help function" and "Invoke menu in the Editor": at column 51 while "Display
// fileInfo" is on, else at column 32.
void ShowKeyHints(Ui& ui);

// The status line cleared, "Press any key to continue." at column 27, then a key or click.
void WaitForKeyMessage(Ui& ui);

// Four rounds of 446, 349, 139 and 62 Hz, 25 ms each.
void ErrorSound(Ui& ui);
// 50 Hz for 100 ms, 50 ms pause, twice.
void InvalidKeySound(Ui& ui);
// 500 Hz then 1000 Hz, 5 ms each.
void EdgeBlip(Ui& ui);

}  // namespace kalmo
