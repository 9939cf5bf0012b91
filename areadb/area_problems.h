// What stands between the sysop and the areas, in words that say the fix: an area database
// that cannot be read, areas on a drive this machine cannot reach (an unmapped KALMO_DRIVE_X,
// one naming a missing directory or a file, a "drive" outside A-Z), and the causes of a
// failure gathered with the areas each one hits --
//   drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-8)
// as a list run writes them to standard error and the editor's windows show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "areadb/area_list.h"
#include "platform/drive_check.h"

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

// "area 5", "areas 1-8", "areas 1, 3, 7-9": runs of three or more consecutive numbers are
// joined; names that are no numbers (Maximus area tags) are listed as they are, in the order
// given.
std::string AreaNumbersText(const std::vector<std::string>& numbers);

// Why the area list could not be read (Status() is not Usable, or no area was read), naming
// the file or setting and the fix; call it before Done():
//   "Path to BBS files" C:\RA\: drive C: is not mapped: set KALMO_DRIVE_C to its directory
//   C:\RA\FILES.RA : 2 (file not found)
//   C:\RA\FILES.RA holds no file areas
//   C:\RA\CONFIG.RA is cut short: it ends inside a record
//   "BBS System" is 12, which is no BBS kind kalmo reads: choose one in kalset
std::string AreaListProblemText(const AreaList& areas, BbsKind kind, std::string_view bbsPath);

// The first drive problem of the area's download directory, then of its files.bbs (which may
// lie elsewhere); state NoDrive or Mapped when both can be reached. *path (when given) gets
// the path whose drive it is.
platform::DriveCheck CheckAreaDrive(const AreaList& areas, int index, std::string* path = nullptr);

// The drive problems of the given areas (those without one left out), each cause once with
// the numbers of its areas.
RunProblems GatherDriveProblems(const AreaList& areas, const std::vector<int>& indices);

}  // namespace kalmo
