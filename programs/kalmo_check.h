// kalmo /CHECK (also --check): the setup looked over without a terminal, before cron is trusted
// with it. It reads KALMO.CTL, the BBS's area database and areafile.klm and prints on standard
// output, one line each:
//   the settings file, the BBS and how many areas are marked for the lists;
//   every area: number, list mark, name, DOS path, native path, whether the directory and its
//   files.bbs are there, and the files.bbs's line count;
//   every problem found ("problem: ..."), in the words of the list run's standard error:
//   drive letters without their KALMO_DRIVE_X, missing download directories, a files.bbs of
//   an area in the lists that is missing, empty, unreadable or over the list run's limit,
//   list and log directories that do not exist or may not be written, header, footer and
//   area header files that cannot be read, unpackers of the settings not found on PATH;
//   and a last line counting them.
#pragma once

#include <string>

namespace kalmo {

// settingsPath is the KALMO.CTL to check; settingsDirectory holds areafile.klm (the program
// directory, or that of a /S: file), ending in a separator.
//   0 no problem; 2 problems (or settings that cannot be used).
int RunSetupCheck(const std::string& settingsPath, const std::string& settingsDirectory);

}  // namespace kalmo
