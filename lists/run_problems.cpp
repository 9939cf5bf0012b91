// The causes of a failed list run, grouped, in the sysop's words.
#include "lists/run_problems.h"

#include "platform/dos_path.h"
#include "platform/drive_check.h"
#include "platform/text.h"

namespace kalmo {

namespace {

using platform::DosError;
using platform::DosErrorText;

// The fix for a file that cannot be written where it is, after its DOS error; "" when the
// error says nothing a sysop can act on.
std::string WriteFix(DosError error, std::string_view path) {
  // The result is appended straight after the DOS error text, so each fix brings its own ": " and
  // the default adds nothing.
  switch (error) {
    case platform::kDosPathNotFound:
      return ": create the directory " + platform::DirectoryPart(path);
    case platform::kDosAccessDenied:
      return ": let the user kalmo runs as write in " + platform::DirectoryPart(path);
    case platform::kDosDiskFull:
      return ": make room on the disk";
    default:
      return "";
  }
}

// The drive's own problem when the path's drive letter is what failed; "" otherwise.
std::string DriveProblem(std::string_view path) {
  return platform::DriveProblemText(platform::CheckDrive(path));
}

}  // namespace

std::string FilesBbsProblem(std::string_view path, ListReadResult result, DosError error) {
  const std::string file(path);
  switch (result) {
    case ListReadResult::Read:
      return "";
    case ListReadResult::ZeroLength:
      return file + " is empty (zero length): write its lines in kalmo, or take the area out of "
                    "the lists in kalset (Areas to List)";
    case ListReadResult::NotAccessible:
      // Only this result goes on to the drive and DOS error below; the other two return without
      // looking at error.
      break;
  }
  // Asked before the DOS error, so that a failed drive gives its own text and not the advice to
  // create a directory or file on it.
  if (std::string drive = DriveProblem(path); !drive.empty()) return drive;
  switch (error) {
    case platform::kDosPathNotFound:
      return MissingDirectoryProblem(platform::DirectoryPart(path));
    case platform::kDosFileNotFound:
      return file + " does not exist: open the area in kalmo and save it, or take the area out "
                    "of the lists in kalset (Areas to List)";
    case platform::kDosAccessDenied:
      return file + " cannot be read: " + DosErrorText(error) +
             ": let the user kalmo runs as read it (a plain file, not a FIFO or device)";
    default:
      return file + " cannot be read: " + DosErrorText(error);
  }
}

std::string AreaDatabaseProblem(std::string_view bbsPath, std::string_view reason) {
  // A drive problem replaces the whole message, and reason is then dropped.
  if (std::string drive = DriveProblem(bbsPath); !drive.empty()) return drive;
  return "the BBS's area database cannot be read: " + std::string(reason) +
         ": check \"BBS System\" and \"Path to BBS files\" in kalset";
}

std::string MissingDirectoryProblem(std::string_view directory) {
  return "the directory " + std::string(directory) +
         " does not exist: create it, or correct the area's path in the BBS's setup";
}

std::string CreateProblem(std::string_view what, std::string_view path, std::string_view setting,
                          DosError error) {
  const std::string named = "\"" + std::string(setting) + "\"";
  // A path of blanks counts as no name. This comes first because the texts below put the path in
  // the message and would show a gap there.
  if (platform::Trim(path).empty())
    return std::string(what) + " has no name: set " + named + " in kalset (List Setup)";
  const std::string start = std::string(what) + " " + std::string(path) + " cannot be created: ";
  // Here the drive text follows start, so the line still says which file was meant; the DOS error
  // and the setting are left out.
  if (std::string drive = DriveProblem(path); !drive.empty()) return start + drive;
  std::string fix = WriteFix(error, path);
  // Continues the sentence WriteFix began: with the setting "Total list name" the end reads ":
  // create the directory ..., or change "Total list name" in kalset". Other errors, such as a full
  // disk, do not mention the setting.
  if (error == platform::kDosPathNotFound) fix += ", or change " + named + " in kalset";
  return start + DosErrorText(error) + fix;
}

std::string WriteProblem(std::string_view what, std::string_view path, DosError error) {
  // Makes no drive check and names no setting, unlike CreateProblem: a full disk gives the DOS
  // error text, then ": make room on the disk".
  return std::string(what) + " " + std::string(path) + " could not be written, the old one stays: " +
         DosErrorText(error) + WriteFix(error, path);
}

}  // namespace kalmo
