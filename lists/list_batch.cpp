// The batch form of the list run, as the command line letters F, N and C start it.
#include "lists/list_run.h"

#include "batchlog/batch_log.h"
#include "lists/list_windows.h"
#include "platform/stop_signals.h"
#include "toolkit/console_text.h"

namespace kalmo {

namespace {

// "kalmo: <cause>" per line on standard error.
void WriteProblems(const RunProblems& problems) {
  for (const std::string& line : problems.Lines()) WriteErrorLine("kalmo: " + line);
}

}  // namespace

bool CreateFileListsBatch(KalmoApp& app, int* exitStatus) {
  const StartupOptions& options = app.options;
  if (!options.AnyListRequested()) return false;
  platform::StopSignalScope stopSignals;
  app.batchLog.Open(app.setup.Text(Setting::NameOfLogfile), kProgramVersionText);
  ListRunOutcome outcome;
  RunProblems problems;
  {
    BatchProgressWindow progress(app, options.makeTotal, options.makeNews, options.makeCondensed);
    outcome = CreateFileLists(app, options.makeTotal, options.makeNews, options.makeCondensed,
                              &problems);
  }
  app.batchLog.Close();
  if (!problems.Empty()) {
    // On a terminal the lines must stay on the screen: it is given back first.
    app.console.Suspend();
    WriteProblems(problems);
  }
  if (exitStatus != nullptr)
    *exitStatus = outcome == ListRunOutcome::Interrupted ? 128 + platform::StopSignal()
                                                         : static_cast<int>(outcome);
  return true;
}

}  // namespace kalmo
