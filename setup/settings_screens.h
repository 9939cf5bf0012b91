// kalset's data-entry screens over the settings record: General Items, List Setup (scrolling,
// with Alt-Z zoom and F4 on its five text-file fields), Crap Files, eXternal support and
// Text "macros". Each follows the settings-screen protocol.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

void RunGeneralItems(KalsetState& state);
void RunListSetup(KalsetState& state);
void RunCrapFiles(KalsetState& state);
void RunExternalSupport(KalsetState& state);
void RunTextMacros(KalsetState& state);

}  // namespace kalmo
