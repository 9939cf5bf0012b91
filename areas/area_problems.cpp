// Why the area list cannot be read, drive problems of areas, and the area numbers they concern.
#include "areas/area_problems.h"

#include <algorithm>

#include "platform/dos_error.h"
#include "platform/text.h"

namespace kalmo {

std::string AreaListProblemText(const AreaList& areas, BbsKind kind, std::string_view bbsPath) {
  const platform::DriveCheck drive = platform::CheckDrive(bbsPath);
  if (platform::IsDriveProblem(drive))
    return "\"Path to BBS files\" " + std::string(bbsPath) + ": " + platform::DriveProblemText(drive);
  if (areas.Status() == AreaListStatus::NoReader)
    return "\"BBS System\" is " + std::to_string(static_cast<int>(kind)) +
           ", which is no BBS kind kalmo reads: choose one in kalset";
  // A native "Path to BBS files" gets the backslash rule too ("/srv/ra/\CONFIG.RA"); the
  // message shows the file as the sysop would write it.
  const std::string file = platform::ReplaceAll(areas.DataFilePath(), "/\\", "/");
  const uint16_t result = areas.ReaderResult();
  // The area file of the record kinds ends with a read past its end whether it holds areas or
  // not; before it, a file too short for what is read from it.
  const bool opening = areas.Status() == AreaListStatus::OpenFailed;
  if (opening && result == kReaderReadPastEnd) return file + " is cut short: it ends inside a record";
  if (result != 0 && result != kReaderEndOfText && result != kReaderReadPastEnd)
    return file + " : " + platform::DosErrorText(result);
  return file + " holds no file areas";
}

platform::DriveCheck CheckAreaDrive(const AreaList& areas, int index, std::string* path) {
  const std::string places[] = {areas.AreaPath(index), areas.AreaFilesBbs(index)};
  for (const std::string& place : places) {
    platform::DriveCheck check = platform::CheckDrive(place);
    if (platform::IsDriveProblem(check)) {
      if (path != nullptr) *path = place;
      return check;
    }
  }
  if (path != nullptr) *path = places[0];
  return platform::CheckDrive(places[0]);
}

std::string AreaNumbersText(const AreaList& areas, const std::vector<int>& indices) {
  auto number = [&areas](int index) { return platform::Trim(areas.AreaNumberText(index)); };
  // Two areas run on when their numbers do (Maximus tags and gaps in Lora's numbers do not).
  auto follows = [&number](int before, int after) {
    long first = 0, second = 0;
    return platform::ParseInteger(number(before), &first) && platform::ParseInteger(number(after), &second) &&
           second == first + 1;
  };
  std::string text;
  size_t i = 0;
  while (i < indices.size()) {
    size_t last = i;
    while (last + 1 < indices.size() && follows(indices[last], indices[last + 1])) ++last;
    if (!text.empty()) text += ", ";
    text += number(indices[i]);
    if (last > i) text += "-" + number(indices[last]);
    i = last + 1;
  }
  return (indices.size() == 1 ? "area " : "areas ") + text;
}

std::vector<AreaDriveProblem> GatherDriveProblems(const AreaList& areas, const std::vector<int>& indices) {
  std::vector<AreaDriveProblem> problems;
  for (int index : indices) {
    const platform::DriveCheck check = CheckAreaDrive(areas, index);
    if (!platform::IsDriveProblem(check)) continue;
    const std::string text = platform::DriveProblemText(check);
    auto same = [&text](const AreaDriveProblem& problem) { return problem.text == text; };
    auto found = std::find_if(problems.begin(), problems.end(), same);
    if (found == problems.end()) {
      problems.push_back({text, {index}});
    } else {
      found->areas.push_back(index);
    }
  }
  return problems;
}

std::string DriveProblemLine(const AreaList& areas, const AreaDriveProblem& problem) {
  return problem.text + " (" + AreaNumbersText(areas, problem.areas) + ")";
}

}  // namespace kalmo
