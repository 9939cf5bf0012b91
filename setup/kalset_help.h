// Context help as kalset's screens reach it. F1 hands a help number to ShowContextHelp, which
// applies kalset's rule of which numbers show which topic and passes the topic to the help
// window that the program joined into the state (KalsetState::showHelpTopic).
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

// The topic a help number shows, 0 for none: numbers 0, 2 to 5, 13 to 15 and 190 to 192 show
// nothing, 135 to 139 show topic 133, every other number its own topic.
int HelpTopicFor(int helpNumber);

// F1: shows the topic of the help number when KALSET.HLP was opened; nothing otherwise.
void ShowContextHelp(KalsetState& state, int helpNumber);

// Key hooks for F1: the highlighted entry's code (menus) or one fixed help number.
toolkit::KeyHook HelpOnHighlighted(KalsetState& state);
toolkit::KeyHook HelpOnNumber(KalsetState& state, int helpNumber);

}  // namespace kalmo
