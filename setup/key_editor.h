// "Keyboard Setup": the editor's 61 commands on a scrolling entry screen, one row each with the
// command's name and its two key cells. Enter on a cell opens a small window that reads one
// key: Backspace clears the cell, a key that is bound anywhere in the table already (this cell
// included) is refused with a message, any other key is bound to the cell. The screen edits
// the working key table; F2 copies only the table to the live settings, Escape asks
// " Skip changes? (y/N)" when something changed, Alt-Z zooms to the full screen, F1 gives
// help number 123.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

// True when the live key table changed.
bool EditKeyDefinitions(KalsetState& state);

// A cell of the screen: cell k (0..121) is the first key of table entry k / 2 when k is even,
// its second key when k is odd.
uint16_t& KeyCell(KeyDefinitionTable& table, int cell);

// What a key pressed in the assignment window does to a cell of the table.
enum class KeyAssignment : uint8_t {
  Cleared,   // Backspace: the cell holds no key now
  Assigned,  // the cell holds the key now
  Refused,   // the key is bound already; the table is unchanged
};
KeyAssignment AssignKey(KeyDefinitionTable& table, int cell, uint16_t code);

}  // namespace kalmo
