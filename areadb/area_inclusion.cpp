// Reading and writing areafile.klm.
#include "areadb/area_inclusion.h"

#include <vector>

#include "areadb/flsearch_ctl_reader.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/line_reader.h"
#include "platform/text.h"
#include "platform/text_writer.h"

namespace kalmo {

namespace {

using platform::DosError;
using platform::kDosOk;

constexpr size_t kShortLine = 14;  // shorter lines are padded so that columns 12-14 exist

// Applies one line to the first area at or after start whose trimmed number text equals the
// line's first word, and moves the search positions on: after two areas in a row have
// matched, later lines are looked for only from the last matched area on.
void ApplyLine(AreaList& list, const std::vector<std::string>& numbers, std::string line,
               int* start, int* previous) {
  if (line.size() < kShortLine) line.append(15, ' ');
  std::string_view key = BlankSeparatedWord(line, 1);
  for (int j = *start; j < static_cast<int>(numbers.size()); ++j) {
    if (numbers[static_cast<size_t>(j)] != key) continue;
    if (line[11] == 'L') list.SetListFlag(j, true);
    if (line[12] == 'P') list.SetPasswordFlag(j, true);
    if (line[13] == 'F') list.SetDirListFlag(j, true);
    if (*start == 0) *start = 1;
    if (j - 1 == *previous) *start = j;
    *previous = *start;
    return;
  }
}

}  // namespace

std::string AreaInclusionLine(const AreaList& list, int index) {
  std::string flags = "    ";
  if (list.GetListFlag(index)) flags[0] = 'L';
  if (list.GetPasswordFlag(index)) flags[1] = 'P';
  if (list.GetDirListFlag(index)) flags[2] = 'F';
  return platform::Fit(list.AreaNumberText(index), kAreaNumberWidth) + " =" + flags;
}

DosError ApplyAreaInclusion(AreaList& list, std::string_view path) {
  platform::LineReader reader;
  DosError error = reader.Open(path);
  if (error != kDosOk) return error;
  std::vector<std::string> numbers;
  numbers.reserve(static_cast<size_t>(list.AreaCount()));
  for (int i = 0; i < list.AreaCount(); ++i) numbers.push_back(platform::Trim(list.AreaNumberText(i)));
  int start = 0;
  int previous = 0;
  std::string line;
  while ((error = reader.ReadLine(&line)) == kDosOk && !reader.AtEnd()) {
    ApplyLine(list, numbers, line, &start, &previous);
  }
  reader.Close();
  return error;
}

DosError WriteAreaInclusion(const AreaList& list, std::string_view path) {
  platform::TextWriter writer;
  DosError error = writer.CreateReplacing(path);
  for (int i = 0; error == kDosOk && i < list.AreaCount(); ++i) {
    error = writer.WriteLine(AreaInclusionLine(list, i));
  }
  if (error != kDosOk) return error;  // the writer's end leaves the old file as it was
  return writer.Close();
}

}  // namespace kalmo
