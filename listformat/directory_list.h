// The area directory list (the download directories for a mailer's file-request handling,
// after the lines of OKFILE.KLM) and the report of files that are listed but missing or empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batchlog/batch_log.h"
#include "platform/text_writer.h"

namespace kalmo {

// "Style of above list": 0 writes directories without their trailing backslash, any other
// value writes them followed by "*.*".
inline constexpr int kDirectoryStyleBare = 0;
inline constexpr int kDirectoryStyleWildcard = 1;

struct DirectoryListArea {
  std::string path;  // the download directory, ending in a backslash
  bool inDirectoryList = false;
};

// OKFILE.KLM in the program directory.
std::string OkFilePath();

// Writes the whole area directory list into list: the lines of okFilePath (when it can be
// opened), then one line per area with the directory-list flag, in the order given. A blank
// name makes no file; one that cannot be created is logged and left out. The list stays open:
// it takes the place of the old one when the caller closes it complete (a failure then is
// logged with ListFileInPlace, listformat/list_text.h, and the old list stays).
//   true: written so far, or not asked for (list not open); false: it could not be created
//   (logged).
bool WriteAreaDirectoryList(platform::TextWriter& list, std::string_view listName, int style,
                            std::string_view okFilePath, const std::vector<DirectoryListArea>& areas,
                            BatchLog& log);

// The area a missing file belongs to; index tells the areas apart.
struct MissingArea {
  int index = 0;
  std::string_view numberText;  // 9 characters
  std::string_view name;
};

class MissingReport {
 public:
  explicit MissingReport(BatchLog& log) : log_(log) {}

  // Creates the report (under a temporary name until Close) and writes its title; a blank
  // name leaves it closed, a failure too (logged).
  void Open(std::string_view name);
  // One file line; before the first one of an area, an empty line and the area line.
  void Report(const MissingArea& area, std::string_view fileName);
  // Closes the report, which then takes the place of the old one; a failure to write it to
  // its end is logged ("Error : <code> when closing : <name>") and the old report stays.
  void Close();
  // The same in two halves, for a report closed with other files (TextWriter::CloseTogether):
  // the open file to close, nullptr when there is none; then, once it is closed, the log of a
  // failure.
  platform::TextWriter* FileToClose() { return file_.IsOpen() ? &file_ : nullptr; }
  void Closed();
  // Drops the report without putting it in place: the old report stays.
  void Abandon() { file_.Abandon(); }
  bool IsOpen() const { return file_.IsOpen(); }
  // The report could not be created or written.
  bool Failed() const { return failed_; }

 private:
  BatchLog& log_;
  platform::TextWriter file_;
  std::string name_;
  int lastArea_ = -1;
  bool anyArea_ = false;
  bool failed_ = false;
};

}  // namespace kalmo
