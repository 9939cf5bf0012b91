// The BBS choice: a pick list of the ten BBS kinds that acts on the live settings at once.
// F2 on another row than the stored kind stores it (and releases kalset's area list, so the
// areas are read again for the new kind); Escape keeps the stored kind. Whenever the stored
// kind is RemoteAccess 2.xx afterwards, a notice says that only its files.bbs files are used.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

void RunBbsChoice(KalsetState& state);

}  // namespace kalmo
