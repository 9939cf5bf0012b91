// What stands between a DOS path and its directory on this machine: the drive letter, the
// KALMO_DRIVE_X variable that maps it and the directory that variable names. Used to tell the
// sysop which variable to set (or mend) instead of a bare "invalid drive".
#pragma once

#include <string>
#include <string_view>

namespace kalmo::platform {

enum class DriveState {
  NoDrive,           // a native or relative path: no drive letter to map
  Mapped,            // the variable names an existing directory
  NotALetter,        // "1:\FILES": a drive "letter" outside A-Z
  Unmapped,          // KALMO_DRIVE_X unset or empty
  MissingDirectory,  // KALMO_DRIVE_X names nothing that exists
  NotADirectory,     // KALMO_DRIVE_X names a file (or anything but a directory)
};

struct DriveCheck {
  DriveState state = DriveState::NoDrive;
  char letter = 0;        // the drive letter as a capital ('E'), or the character before ':'
  std::string variable;   // "KALMO_DRIVE_E" (empty for NoDrive and NotALetter)
  std::string directory;  // the variable's value (for MissingDirectory and NotADirectory)
};

// Looks at the drive part of a DOS path: "E:\FILES\" checks KALMO_DRIVE_E and its directory.
DriveCheck CheckDrive(std::string_view dosPath);

// True when the check found a drive that cannot be used.
inline bool IsDriveProblem(const DriveCheck& check) {
  return check.state != DriveState::NoDrive && check.state != DriveState::Mapped;
}

// The problem in the sysop's words, saying the fix; "" when there is none:
//   drive E: is not mapped: set KALMO_DRIVE_E to its directory
//   "1:" is not a drive letter (A-Z)
//   KALMO_DRIVE_E=/srv/bbs does not exist: point it at the directory of drive E:
//   KALMO_DRIVE_E=/srv/bbs is not a directory: point it at the directory of drive E:
std::string DriveProblemText(const DriveCheck& check);

}  // namespace kalmo::platform
