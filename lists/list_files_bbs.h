// Reading an area's files.bbs for a list run: every line cleaned for the lists and stored in
// the document, file lines in the standard layout, the name index built over the file lines.
// The document then holds the file's lines followed by two empty lines (the one the end of the
// file reads as and one more), which the total list writes like any other line.
//
// While each line is at hand the run also keeps what the lists will need of it, so that no
// line has to be read back from the document: its download counter and its text laid out for
// the lists (a file line's description wrapped, any other line as it is).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batchlog/batch_log.h"
#include "filesbbs/filesbbs_document.h"
#include "listformat/name_index.h"
#include "platform/dos_error.h"

namespace kalmo {

// The download count a list run takes from a file line: the counter before its description,
// 0 when there is none. A negative counter ("[-5]") counts as 0 as well, so that it can never
// rank as a huge number in the 16-bit count.
uint16_t ListLineDownloads(std::string_view line) noexcept;

// What a list run keeps of one line of the area besides the document.
struct ListLine {
  uint8_t nameLength = 0;   // characters of the file name; 0: not a file line
  uint16_t downloads = 0;   // the line's download counter as the lists count it
  // The laid-out text in the area's text: a file line's name followed by its description
  // wrapped (CR LF after each line of it), any other line with its CR LF.
  uint32_t textOffset = 0;
  uint32_t textLength = 0;
};

// The lines of the area being listed, 1..Count(), with the name index over its file lines.
class AreaLines {
 public:
  void Clear();
  uint16_t Count() const { return static_cast<uint16_t>(lines_.size() - 1); }
  const ListLine& Line(uint16_t n) const { return lines_[n]; }
  std::string_view Text(const ListLine& line) const {
    return std::string_view(text_).substr(line.textOffset, line.textLength);
  }
  const NameIndex& Index() const { return index_; }

  // Adds the next line, as the document stores it (cleaned, file lines in the standard
  // layout, at most 150 characters); nameLength 0 for a line without a file name.
  void Add(std::string_view storedText, size_t nameLength, int indentColumn);

 private:
  std::vector<ListLine> lines_ = std::vector<ListLine>(1);
  std::string text_;
  NameIndex index_;
};

// The longest files.bbs a list run takes: its lines, the empty line its end reads as and the
// extra empty line after them fill the 2500 lines of the document.
inline constexpr uint16_t kMaxListedLines = kMaxLines - 2;

enum class ListReadResult {
  Read,           // the document and the lines hold the area
  ZeroLength,     // logged "Error : files.bbs file is zero length : <path>"
  NotAccessible,  // logged "Error : <code> (<meaning>), Couldn't find (or access) : <path>"
  TooManyLines,   // logged "Too many lines in Files.Bbs : <path>"
};

// Reads the files.bbs at path into the document (reset first) and the lines (cleared first).
// indentColumn is the run's "Indent to Column" (for " >" continuation lines and the layout of
// descriptions). A read error in the middle of the file counts as not accessible. On any result
// other than Read the document and the lines are to be ignored; *error (when given) then gets
// the DOS error of a NotAccessible read.
ListReadResult ReadListFilesBbs(std::string_view path, int indentColumn,
                                FilesBbsDocument& document, AreaLines& lines, BatchLog& log,
                                platform::DosError* error = nullptr);

}  // namespace kalmo
