// What went wrong in a list run (or what a setup check found), in the sysop's words: each cause
// once, saying the fix, followed by the areas it hits --
//   drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-8)
// Batch runs write these lines to standard error, so that cron mails them; the log keeps its
// own lines with the paths and DOS errors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lists/list_files_bbs.h"
#include "platform/dos_error.h"

namespace kalmo {

// Causes in the order they first came, each with its areas.
class RunProblems {
 public:
  // A cause hitting one area (areaNumber as the BBS numbers it; "" for a cause of no area).
  void Add(std::string_view cause, std::string_view areaNumber = "");
  bool Empty() const { return causes_.empty(); }
  // One line per cause: the cause, then " (area 5)", " (areas 1-8)", " (areas 1, 3, 7-9)".
  std::vector<std::string> Lines() const;

 private:
  struct Cause {
    std::string text;
    std::vector<std::string> areas;
  };
  std::vector<Cause> causes_;
};

// "area 5", "areas 1-8", "areas 1, 3, 7-9": runs of consecutive numbers are joined; names that
// are no numbers (Maximus area tags) are listed as they are, in the order given.
std::string AreaNumbersText(const std::vector<std::string>& numbers);

// Why an area's files.bbs at path could not be read for the lists, and the fix; error is the
// DOS error of a NotAccessible read.
std::string FilesBbsProblem(std::string_view path, ListReadResult result, platform::DosError error);

// Why the BBS's area database in bbsPath ("Path to BBS files") could not be read.
std::string AreaDatabaseProblem(std::string_view bbsPath);

// The download directory of an area is not there (or is no directory).
std::string MissingDirectoryProblem(std::string_view directory);

// Why a file of the run could not be created or written, and the fix. what names it ("the
// total list"), setting is the label of the setting that names it ("Total list name").
std::string CreateProblem(std::string_view what, std::string_view path, std::string_view setting,
                          platform::DosError error);
std::string WriteProblem(std::string_view what, std::string_view path, platform::DosError error);

}  // namespace kalmo
