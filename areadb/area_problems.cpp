// Why the area list cannot be read, drive problems of areas, and causes gathered with the
// numbers of the areas they hit.
#include "areadb/area_problems.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/dos_error.h"
#include "platform/text.h"

namespace kalmo {

namespace {

std::optional<long> Number(std::string_view text) {
  long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

void RunProblems::Add(std::string_view cause, std::string_view areaNumber) {
  auto same = std::find_if(causes_.begin(), causes_.end(),
                           [cause](const Cause& c) { return c.text == cause; });
  if (same == causes_.end()) {
    causes_.push_back({std::string(cause), {}});
    same = causes_.end() - 1;
  }
  if (!areaNumber.empty() &&
      std::find(same->areas.begin(), same->areas.end(), areaNumber) == same->areas.end())
    same->areas.emplace_back(areaNumber);
}

std::vector<std::string> RunProblems::Lines() const {
  std::vector<std::string> lines;
  for (const Cause& cause : causes_)
    lines.push_back(cause.areas.empty() ? cause.text
                                        : cause.text + " (" + AreaNumbersText(cause.areas) + ")");
  return lines;
}

std::string AreaNumbersText(const std::vector<std::string>& numbers) {
  std::string text = numbers.size() == 1 ? "area " : "areas ";
  for (size_t i = 0; i < numbers.size();) {
    if (i > 0) text += ", ";
    text += numbers[i];
    // A run of consecutive numbers: 1, 2, 3 -> 1-3 (two in a row stay "1, 2").
    size_t last = i;
    std::optional<long> value = Number(numbers[i]);
    while (value && last + 1 < numbers.size() && Number(numbers[last + 1]) == *value + 1) {
      ++last;
      ++*value;
    }
    if (last >= i + 2) {
      text += "-" + numbers[last];
      i = last + 1;
    } else {
      ++i;
    }
  }
  return text;
}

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

RunProblems GatherDriveProblems(const AreaList& areas, const std::vector<int>& indices) {
  RunProblems problems;
  for (int index : indices) {
    const platform::DriveCheck check = CheckAreaDrive(areas, index);
    if (platform::IsDriveProblem(check))
      problems.Add(platform::DriveProblemText(check), platform::Trim(areas.AreaNumberText(index)));
  }
  return problems;
}

}  // namespace kalmo
