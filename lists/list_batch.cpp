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

bool CreateFileListsBatch(Ui& ui, BoardAreas& areas, BatchLog& log, const StartupOptions& options,
                          int* exitStatus) {
  if (!options.AnyListRequested()) return false;
  platform::StopSignalScope stopSignals;
  log.Open(ui.setup.Text(Setting::NameOfLogfile), kProgramVersionText);
  ListRunOutcome outcome;
  RunProblems problems;
  {
    BatchProgressWindow progress(ui, options.makeTotal, options.makeNews, options.makeCondensed);
    outcome = CreateFileLists(ui, areas, options.makeTotal, options.makeNews, options.makeCondensed, &problems,
                              &log);
  }
  log.Close();
  if (!problems.Empty()) {
    // On a terminal the lines must stay on the screen: it is given back first.
    ui.console.Suspend();
    WriteProblems(problems);
  }
  if (exitStatus != nullptr)
    *exitStatus = outcome == ListRunOutcome::Interrupted ? 128 + platform::StopSignal()
                                                         : static_cast<int>(outcome);
  return true;
}

}  // namespace kalmo
