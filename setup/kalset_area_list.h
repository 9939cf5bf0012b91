// kalset's area list: read on first need from the live settings' BBS kind and "Path to BBS
// files" (cut to 79 characters), with the information and error windows, and the area
// inclusion file applied once it was read. Choosing another BBS releases it.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

// True when the list is loaded (now or before). On failure the error window has been shown
// and the next call tries again from the start.
bool EnsureKalsetAreaList(KalsetState& state);
// Disposes of a loaded list.
void ReleaseKalsetAreaList(KalsetState& state);

}  // namespace kalmo
