// The file list run: the total, news and condensed lists written in one pass over the areas,
// with the area directory list, the missing-files report and the statistics lists when the
// total list is made, and the batch form of the run that the command line letters F, N and C
// start, with its progress window and its log.
#pragma once

#include "frame/kalmo_app.h"

namespace kalmo {

// How a list run went; in a batch run it is the program's exit status.
enum class ListRunOutcome : int {
  AllWritten = 0,   // every list asked for was written, and every statistics file, directory
                    // list and report of the run
  NoneWritten = 1,  // no list could be made: the area database could not be read, a list could
                    // not be created (its directory missing), or none could be written
  SomeFailed = 2,   // some lists, statistics files or reports could not be written; their old
                    // files stay as they were
};

// One list run with the scanning window on app.console (a headless console simply shows it to
// nobody). Reads the area list when it has not been read yet. Errors go to the scanning window
// and, in a batch run, to the log. Every file of the run is written under a temporary name and
// takes the place of the old one only when it is complete.
ListRunOutcome CreateFileLists(KalmoApp& app, bool makeTotal, bool makeNews, bool makeCondensed);

// The batch run for the lists app.options asks for: the log ("Name of Logfile"), the progress
// window, CreateFileLists, the window closed and the log ended.
//   false: no list was asked for; nothing happened.
//   true: the run is over; *exitStatus (when given) is the outcome's number, with which the
//   caller gives the screen back and ends.
bool CreateFileListsBatch(KalmoApp& app, int* exitStatus = nullptr);

}  // namespace kalmo
