// The file list run: the total, news and condensed lists written in one pass over the areas,
// with the area directory list, the missing-files report and the statistics lists when the
// total list is made, and the batch form of the run that the command line letters F, N and C
// start, with its progress window and its log.
#pragma once

#include "frame/kalmo_app.h"

namespace kalmo {

// One list run with the scanning window on app.console (a headless console simply shows it to
// nobody). Reads the area list when it has not been read yet. Errors go to the scanning window
// and, in a batch run, to the log.
void CreateFileLists(KalmoApp& app, bool makeTotal, bool makeNews, bool makeCondensed);

// The batch run for the lists app.options asks for: the log ("Name of Logfile"), the progress
// window, CreateFileLists, the window closed and the log ended.
//   false: no list was asked for; nothing happened.
//   true: the run is over; the caller gives the screen back and ends with exit code 0.
bool CreateFileListsBatch(KalmoApp& app);

}  // namespace kalmo
