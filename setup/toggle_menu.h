// The Toggle Flags menu: a pop-up menu whose entries show the current value of a flag or a
// small number of the working settings and change it on Enter; F2 accepts, Escape follows the
// settings-screen protocol.
#pragma once

#include <string>

#include "settings/setup_record.h"
#include "setup/kalset_state.h"

namespace kalmo {

// The value an entry shows for its code, as the menu's last columns hold it.
std::string ToggleValueText(const SetupRecord& record, int code);
// What Enter on the entry does to the record: a flag flips (any non-zero value becomes 0), a
// number steps by one and wraps to the bottom of its range from its top, or from outside it.
void ToggleEntry(SetupRecord* record, int code);

void RunToggleFlags(KalsetState& state);

}  // namespace kalmo
