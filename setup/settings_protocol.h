// The way every settings screen of kalset opens, accepts and leaves: it edits working copies
// of the live settings and key table; F2 makes them live; Escape closes at once when nothing
// changed since the screen opened, and otherwise asks " Skip changes? (y/N)" (Y closes without
// copying, N or Enter stays in the screen).
#pragma once

#include <string>

#include "setup/kalset_state.h"
#include "toolkit/entry_screen.h"

namespace kalmo {

// The question in its framed one-row window (columns 45-66, row 16). True for Y.
bool AskSkipChanges(KalsetState& state);

// Escape in a settings screen that opened when the live copies had openChecksum: true when the
// screen may close (nothing changed, or the operator skips the changes).
bool MayLeaveScreen(KalsetState& state, const std::string& openChecksum, bool unstoredEdit = false);

// Runs a data-entry screen over state.working under the protocol. The layout's fields must be
// bound to state.working. A screen that cannot be laid out stops kalset with
// "Failed to init EntryScreen. Status = " and the status number.
void RunEntryScreen(KalsetState& state, toolkit::EntryScreenLayout layout);

}  // namespace kalmo
