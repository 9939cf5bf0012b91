// The area directory list and the missing-files report.
#include "listformat/directory_list.h"

#include "listformat/list_text.h"
#include "platform/line_reader.h"
#include "platform/program_dir.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// Writes two text files of a list run and logs each start and each failure to create one.
// WriteAreaDirectoryList does its work in one call and leaves the writer open for its caller to
// close. MissingReport keeps state between calls: Open, then Report for each missing file, area by
// area, then either Close, or FileToClose with Closed after the file has been closed.
bool IsBlank(std::string_view name) { return platform::TrimTrailingSpaces(name).empty(); }

std::string CreateError(platform::DosError error, std::string_view name) {
  return "Error : " + platform::DosErrorText(error) + " when Creating : " + std::string(name);
}

// A directory as the list shows it. Without the trailing backslash only a backslash is taken
// away, so that a directory stored without one keeps its last letter.
std::string DirectoryEntry(std::string_view path, int style) {
  if (style != kDirectoryStyleBare) return std::string(path) + "*.*";
  if (path.ends_with('\\')) path.remove_suffix(1);
  return std::string(path);
}

}  // namespace

std::string OkFilePath() { return platform::ProgramDirectory() + "OKFILE.KLM"; }

bool WriteAreaDirectoryList(platform::TextWriter& list, std::string_view listName, int style,
                            std::string_view okFilePath, const std::vector<DirectoryListArea>& areas,
                            BatchLog& log) {
  if (IsBlank(listName)) return true;
  platform::DosError error = list.CreateReplacing(listName);
  if (error != platform::kDosOk) {
    log.Entry(CreateError(error, listName));
    return false;
  }
  log.Entry("Creating Area Directory list : " + std::string(listName));
  platform::LineReader okFile;
  if (okFile.Open(okFilePath) == platform::kDosOk) {
    std::string line;
    while (okFile.ReadLine(&line) == platform::kDosOk && !okFile.AtEnd()) list.WriteLine(line);
    okFile.Close();
  }
  for (const DirectoryListArea& area : areas)
    if (area.inDirectoryList) list.WriteLine(DirectoryEntry(area.path, style));
  return true;
}

void MissingReport::Open(std::string_view name) {
  // A report that is already open stays as it is, so a second Open writes no second title and
  // keeps the current area.
  if (file_.IsOpen() || IsBlank(name)) return;
  platform::DosError error = file_.CreateReplacing(name);
  if (error != platform::kDosOk) {
    log_.Entry(CreateError(error, name));
    failed_ = true;
    return;
  }
  // Set only once the file exists: Closed takes an empty name to mean that there was no report,
  // and so logs nothing more after a first Open that failed.
  name_ = std::string(name);
  lastArea_ = -1;
  anyArea_ = false;
  log_.Entry("Creating report of missing files : " + name_);
  file_.WriteLine(" ------( Report of missing or Zero length files ) ------ ");
}

void MissingReport::Report(const MissingArea& area, std::string_view fileName) {
  if (!file_.IsOpen()) return;
  // Only the last area is remembered: files of areas 3, 3, 5, 3 give three area lines. anyArea_
  // makes the first file write its area line even if its index equals the starting value -1.
  if (!anyArea_ || area.index != lastArea_) {
    file_.WriteLine("");
    file_.WriteLine("Area #" + std::string(area.numberText) + " : " + std::string(area.name));
    lastArea_ = area.index;
    anyArea_ = true;
  }
  file_.WriteLine(" " + platform::PadRight(fileName, 12));
}

void MissingReport::Close() {
  if (!file_.IsOpen()) return;
  file_.Close();
  Closed();
}

void MissingReport::Closed() {
  if (name_.empty()) return;
  // Asked for after the close, so an error kept from the writes or raised by the close is logged
  // once.
  const platform::DosError error = file_.Error();
  if (error == platform::kDosOk) return;
  log_.Entry("Error : " + platform::DosErrorText(error) + " when closing : " + name_);
  failed_ = true;
}

}  // namespace kalmo
