// The help of kalset: KALSET.HLP opened from kalset's directory at start, the help window that
// F1 opens on a topic, and the help compiler behind "cOmpile help", joined into the state.
#pragma once

#include <cstdint>
#include <string>

#include "setup/kalset_state.h"

namespace kalmo {

// What opening KALSET.HLP at start gave: missing (kalset runs without context help), opened
// (state.helpAvailable is set and state.showHelpTopic shows a topic) or broken (kalset stops
// with "Help File is Broken, erase or get a new one"). state.compileHelp is set either way;
// *path (when given) gets the KALSET.HLP that was tried.
enum class HelpFileState : uint8_t { Missing, Opened, Broken };
HelpFileState InstallKalsetHelp(KalsetState& state, std::string* path = nullptr);

}  // namespace kalmo
