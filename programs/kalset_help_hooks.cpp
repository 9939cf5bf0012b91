// Where the help subsystem joins kalset: opening KALSET.HLP, the help window and the help
// compiler. Until the help viewer and compiler are part of the build, kalset runs without
// context help and "cOmpile help" tells the operator so.
#include "programs/kalset_help_hooks.h"

namespace kalmo {

HelpFileState InstallKalsetHelp(KalsetState& state) {
  state.compileHelp = [&state] {
    ShowStatusCentred(state, "The help compiler is not part of this build");
    state.console.Delay(1000);
    return true;
  };
  return HelpFileState::Missing;
}

}  // namespace kalmo
