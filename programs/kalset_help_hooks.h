// The help of kalset: KALSET.HLP opened from kalset's directory at start, the help window that
// F1 opens on a topic, and the help compiler behind "cOmpile help", joined into the state.
#pragma once

#include <cstdint>

#include "setup/kalset_state.h"

namespace kalmo {

// What opening KALSET.HLP at start gave: missing (kalset runs without context help), opened
// (state.helpAvailable is set and state.showHelpTopic shows a topic) or broken, damaged or
// empty (kalset runs all the same, and F1 shows "Help File is Broken, erase or get a new one").
// state.compileHelp is set either way.
enum class HelpFileState : uint8_t { Missing, Opened, Broken };
HelpFileState InstallKalsetHelp(KalsetState& state);

}  // namespace kalmo
