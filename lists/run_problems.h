// What went wrong in a list run (or what a setup check found), in the sysop's words: each cause
// once, saying the fix, followed by the areas it hits --
//   drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-8)
// Batch runs write these lines to standard error, so that cron mails them; the log keeps its
// own lines with the paths and DOS errors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "areadb/area_problems.h"  // RunProblems, AreaNumbersText
#include "lists/list_files_bbs.h"
#include "platform/dos_error.h"

namespace kalmo {

// Why an area's files.bbs at path could not be read for the lists, and the fix; error is the
// DOS error of a NotAccessible read.
std::string FilesBbsProblem(std::string_view path, ListReadResult result, platform::DosError error);

// Why the BBS's area database in bbsPath ("Path to BBS files") could not be read: the reason the
// area list gave (its file and DOS error, AreaListProblemText), then where to mend it.
std::string AreaDatabaseProblem(std::string_view bbsPath, std::string_view reason);

// The download directory of an area is not there (or is no directory).
std::string MissingDirectoryProblem(std::string_view directory);

// Why a file of the run could not be created or written, and the fix. what names it ("the
// total list"), setting is the label of the setting that names it ("Total list name").
std::string CreateProblem(std::string_view what, std::string_view path, std::string_view setting,
                          platform::DosError error);
std::string WriteProblem(std::string_view what, std::string_view path, platform::DosError error);

}  // namespace kalmo
