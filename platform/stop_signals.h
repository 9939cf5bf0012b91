// Stopping an unattended job cleanly when it is told to: while a StopSignalScope lives,
// SIGINT, SIGTERM and SIGHUP only note which signal came. The job looks at StopSignal()
// between its steps, gives up what it has begun (a replacement not yet in place removes its
// temporary file), says so and ends with the signal (EndByStopSignal: exit status 128 + signal
// as the shell reports it). A second signal of the same kind no longer waits for the job: it
// gets the action the signal had before the scope (the terminal's restore, or the default
// end). A signal the program was started with ignored (nohup) stays ignored.
#pragma once

namespace kalmo::platform {

class StopSignalScope {
 public:
  StopSignalScope();   // installs the handlers; forgets a signal noted by an earlier scope
  ~StopSignalScope();  // puts the earlier actions back; StopSignal() keeps its value
  StopSignalScope(const StopSignalScope&) = delete;
  StopSignalScope& operator=(const StopSignalScope&) = delete;
};

// The first of SIGINT, SIGTERM and SIGHUP that came while a scope lived; 0 for none. Cheap: a
// read of one flag, fit for a loop over thousands of files.
int StopSignal() noexcept;

// "SIGTERM", "SIGINT", "SIGHUP"; "signal" for any other.
const char* StopSignalName(int signal);

// Ends the program by signal with its default action, once everything is put away (standard
// output is flushed first); exit status 128 + signal when the signal does not end it.
[[noreturn]] void EndByStopSignal(int signal);

}  // namespace kalmo::platform
