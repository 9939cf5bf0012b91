// Saving in kalset: KALMO.CTL from the live settings and key table, then areafile.klm when the
// area list was read in kalset. Both files are replaced only once their new content is
// complete, so a failed save leaves them as they were; the settings in memory are kept either
// way.
#pragma once

#include "setup/kalset_state.h"

namespace kalmo {

// Shows "Saving Setup File : " + the full native path on the status line and saves (making
// the ~/.config/kalmo of an installed kalset first). On success the saved checksum becomes the
// live one, state.savedTo names the files written (kalset repeats it when it ends) and the
// message stays half a second; on failure the bell, "Couldn't save file : " + the path of the
// file that failed + " : " + the DOS error and its meaning, one second, and the saved checksum
// stays. True when saved.
bool SaveKalsetSetup(KalsetState& state);

}  // namespace kalmo
