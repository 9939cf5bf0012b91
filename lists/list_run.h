// The file list run: the total, news and condensed lists written in one pass over the areas,
// with the area directory list, the missing-files report and the statistics lists when the
// total list is made, and the batch form of the run that the command line letters F, N and C
// start, with its progress window and its log.
#pragma once

#include "frame/board_areas.h"
#include "batchlog/batch_log.h"
#include "frame/command_line.h"
#include "frame/ui.h"
#include "lists/run_problems.h"

namespace kalmo {

// How a list run went; in a batch run it is the program's exit status (but Interrupted).
enum class ListRunOutcome : int {
  AllWritten = 0,   // every area marked for the lists was read, every list asked for was
                    // written, and every statistics file, directory list and report of the run
  NoneWritten = 1,  // no list could be made: the area database could not be read, areas are
                    // marked but not one of them could be read, or not one list could be
                    // created or written; the old lists stay as they were
  SomeFailed = 2,   // an area marked for the lists could not be read (it is in no list), or
                    // some lists, statistics files or reports could not be created or written
                    // (their old files stay as they were); the rest is written
  Interrupted = 3,  // a stop signal came (platform/stop_signals.h): the run gave up at its next
                    // step, and no list of it took the place of an old one; a batch run ends
                    // with the signal
};

// One list run with the scanning window on ui.console (a headless console simply shows it to
// nobody). Reads the area list when it has not been read yet. Errors go to the scanning window
// and, in a batch run, to the log (an interactive run has none). Every file of the run is
// written under a temporary name and takes the place of the old one only when it is complete.
// problems (when given) gets every cause of failure in the sysop's words.
ListRunOutcome CreateFileLists(Ui& ui, BoardAreas& areas, bool makeTotal, bool makeNews, bool makeCondensed,
                               RunProblems* problems = nullptr, BatchLog* log = nullptr);

// The batch run for the lists the command line asks for: the log ("Name of Logfile"), the progress
// window, CreateFileLists, the window closed and the log ended. Each cause of failure goes to
// standard error once ("kalmo: ..."), for cron to mail; a run without failures writes nothing
// there. SIGINT, SIGTERM and SIGHUP stop the run at its next step (platform/stop_signals.h).
//   false: no list was asked for; nothing happened.
//   true: the run is over; *exitStatus (when given) is the outcome's number -- 128 + the
//   signal for an interrupted run, which the caller ends with (platform::EndByStopSignal) once
//   it has given the screen back.
bool CreateFileListsBatch(Ui& ui, BoardAreas& areas, BatchLog& log, const StartupOptions& options,
                          int* exitStatus = nullptr);

}  // namespace kalmo
