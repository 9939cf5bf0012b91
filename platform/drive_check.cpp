// Drive letters of DOS paths checked against their KALMO_DRIVE_X variables.
#include "platform/drive_check.h"

#include <sys/stat.h>

#include <cstdlib>

namespace kalmo::platform {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

DriveCheck CheckDrive(std::string_view dosPath) {
  DriveCheck check;
  // The size test comes first so that index 1 exists. A leading separator rules out a drive even
  // before a colon: "/:x" stays NoDrive instead of becoming NotALetter.
  if (dosPath.size() < 2 || dosPath[1] != ':' || dosPath[0] == '/' || dosPath[0] == '\\') {
    return check;
  }
  // Set before the letter test because DriveProblemText quotes it for NotALetter too: "e:" gives
  // 'E', while "1:" keeps '1', which Capital leaves alone.
  check.letter = Capital(dosPath[0]);
  if (!IsAsciiLetter(dosPath[0])) {
    check.state = DriveState::NotALetter;
    return check;
  }
  check.variable = std::string("KALMO_DRIVE_") + check.letter;
  const char* value = std::getenv(check.variable.c_str());
  if (value == nullptr || *value == '\0') {
    check.state = DriveState::Unmapped;
    return check;
  }
  // Kept exactly as set, trailing "/" included, unlike DriveDirectory's result, so the message
  // shows the sysop the variable's own text.
  check.directory = value;
  struct stat info {};
  // stat follows symlinks, so a link to a directory counts as Mapped.
  if (stat(value, &info) != 0) {
    check.state = DriveState::MissingDirectory;
  } else if (!S_ISDIR(info.st_mode)) {
    check.state = DriveState::NotADirectory;
  } else {
    check.state = DriveState::Mapped;
  }
  return check;
}

std::string DriveProblemText(const DriveCheck& check) {
  // For NoDrive the letter is still 0, but that case returns before this text is used.
  const std::string drive = std::string(1, check.letter) + ":";
  switch (check.state) {
    case DriveState::NoDrive:
    case DriveState::Mapped:
      return "";
    case DriveState::NotALetter:
      return "\"" + drive + "\" is not a drive letter (A-Z)";
    case DriveState::Unmapped:
      return "drive " + drive + " is not mapped: set " + check.variable + " to its directory";
    case DriveState::MissingDirectory:
      return check.variable + "=" + check.directory +
             " does not exist: point it at the directory of drive " + drive;
    case DriveState::NotADirectory:
      return check.variable + "=" + check.directory +
             " is not a directory: point it at the directory of drive " + drive;
  }
  // Every enumerator returns above; this covers a state outside them.
  return "";
}

}  // namespace kalmo::platform
