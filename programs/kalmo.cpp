// kalmo: the file-area manager of a bulletin board system.
#include "platform/stop_signals.h"
#include "programs/kalmo_main.h"

int main(int argc, char** argv) {
  const int status = kalmo::RunKalmo(argc, argv);
  // A list run stopped by a signal ends by that signal, once the terminal has been given back.
  if (const int signal = kalmo::platform::StopSignal(); signal != 0 && status == 128 + signal)
    kalmo::platform::EndByStopSignal(signal);
  return status;
}
