// Stand-ins for the key editor, the area inclusion editor and the colour setup until their
// screens are built; each tells the operator so on the status line.
#include "setup/other_screens.h"

#include "setup/kalset_state.h"

namespace kalmo {

namespace {
void NotYetThere(KalsetState& state) {
  ShowStatusCentred(state, "This screen is not part of this build yet");
  state.console.Delay(1000);
}
}  // namespace

bool EditKeyDefinitions(KalsetState& state) {
  NotYetThere(state);
  return false;
}

bool EditAreaInclusion(KalsetState& state) {
  NotYetThere(state);
  return false;
}

bool EditColours(KalsetState& state) {
  NotYetThere(state);
  return false;
}

}  // namespace kalmo
