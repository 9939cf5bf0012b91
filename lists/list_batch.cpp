// The batch form of the list run, as the command line letters F, N and C start it.
#include "lists/list_run.h"

#include "frame/batch_log.h"
#include "lists/list_windows.h"

namespace kalmo {

bool CreateFileListsBatch(KalmoApp& app, int* exitStatus) {
  const StartupOptions& options = app.options;
  if (!options.AnyListRequested()) return false;
  app.batchLog.Open(app.setup.Text(Setting::NameOfLogfile), kProgramVersionText);
  ListRunOutcome outcome;
  {
    BatchProgressWindow progress(app, options.makeTotal, options.makeNews, options.makeCondensed);
    outcome = CreateFileLists(app, options.makeTotal, options.makeNews, options.makeCondensed);
  }
  app.batchLog.Close();
  if (exitStatus != nullptr) *exitStatus = static_cast<int>(outcome);
  return true;
}

}  // namespace kalmo
