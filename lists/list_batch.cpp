// The batch form of the list run, as the command line letters F, N and C start it.
#include "lists/list_run.h"

#include <cstdio>

#include "frame/batch_log.h"
#include "frame/console_text.h"
#include "lists/list_windows.h"
#include "platform/stop_signals.h"

namespace kalmo {

namespace {

// "kalmo: <cause>" per line on standard error, in the terminal's UTF-8.
void WriteProblems(const RunProblems& problems) {
  for (const std::string& line : problems.Lines()) {
    const std::string text = "kalmo: " + ConsoleUtf8(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
  std::fflush(stderr);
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
  WriteProblems(problems);
  if (exitStatus != nullptr)
    *exitStatus = outcome == ListRunOutcome::Interrupted ? 128 + platform::StopSignal()
                                                         : static_cast<int>(outcome);
  return true;
}

}  // namespace kalmo
