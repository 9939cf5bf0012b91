// What stands between the sysop and the areas, in words that say the fix: an area database
// that cannot be read, and areas on a drive this machine cannot reach (an unmapped
// KALMO_DRIVE_X, one naming a missing directory or a file, a "drive" outside A-Z), the areas of
// each such problem gathered for one message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "areas/area_list.h"
#include "platform/drive_check.h"

namespace kalmo {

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

// The area numbers as trimmed number texts, consecutive areas as ranges: "area 3",
// "areas 1-8", "areas 1-3, 7, 12-14".
std::string AreaNumbersText(const AreaList& areas, const std::vector<int>& indices);

// One problem and the areas it stands in the way of.
struct AreaDriveProblem {
  std::string text;         // platform::DriveProblemText
  std::vector<int> areas;   // area indices, in order
};

// The problems of the given areas (those without one left out), each once, in the order in
// which they first appear.
std::vector<AreaDriveProblem> GatherDriveProblems(const AreaList& areas, const std::vector<int>& indices);

// "drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas 1-8)".
std::string DriveProblemLine(const AreaList& areas, const AreaDriveProblem& problem);

}  // namespace kalmo
