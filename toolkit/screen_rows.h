// How many rows the screen gets: the "Video mode" setting weighed against the terminal.
#pragma once

namespace kalmo::toolkit {

// The PC's text screen had 25 rows; a terminal of 24 rows (the usual default) is used as it is.
inline constexpr int kStandardRows = 25;
inline constexpr int kFewestRows = 24;

// ScreenRows for a "Video mode" (1 = 25 rows; 2 = 50 rows when the terminal has them, else
// 43, else what it has; 3 = automatic, every row the terminal has) and the terminal's rows.
// Never more rows than the terminal has, nor fewer than 24: a smaller terminal is asked to
// grow instead. Any other mode counts as 1.
int ScreenRowsFor(int videoMode, int terminalRows) noexcept;

}  // namespace kalmo::toolkit
