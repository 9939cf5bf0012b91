// Reading an area's files.bbs for a list run: every line cleaned for the lists, file lines in
// the standard layout, the name index built over the file lines. The run keeps its own record
// of each line (never the editor's document): what the lists need of it -- its download
// counter and its text laid out for the lists (a file line's description wrapped, any other
// line as it is) -- and, once the directory is matched, the size, date and new mark of its
// file. The lines are the file's lines followed by two empty lines (the one the end of the file
// reads as and one more), which the total list writes like any other line.
//
// A files.bbs of any number of lines is taken (as long as it fits in memory); each line is
// stored cut to 150 characters, as the editor stores it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batchlog/batch_log.h"
#include "listformat/name_index.h"
#include "platform/dos_error.h"

namespace kalmo {

// The download count a list run takes from a file line: the counter before its description,
// 0 when there is none. A negative counter ("[-5]") counts as 0 as well, so that it can never
// rank as a huge number in the 16-bit count.
uint16_t ListLineDownloads(std::string_view line) noexcept;

// What a list run keeps of one line of the area.
struct ListLine {
  uint8_t nameLength = 0;   // characters of the file name; 0: not a file line
  bool found = false;       // the line's file was found on disk
  bool isNew = false;       // ... and it is new ("Days for News list")
  uint16_t downloads = 0;   // the line's download counter as the lists count it
  uint32_t size = 0;        // the size of the file found (0: missing, or empty)
  int32_t day = 0;          // the day number of its date, as the lists count it
  // The laid-out text in the area's text: a file line's name followed by its description
  // wrapped (CR LF after each line of it), any other line with its CR LF.
  uint32_t textOffset = 0;
  uint32_t textLength = 0;
};

// A file line that may enter the best-download ranking once its file is found: its line
// number and its text as stored (the ranking orders equal counts by that text).
struct RankCandidate {
  uint32_t line = 0;
  uint32_t textOffset = 0;
  uint32_t textLength = 0;
};

// The lines of the area being listed, 1..Count(), with the name index over its file lines.
// Their texts live in two blocks of the area (one for the laid-out lines, one for the texts of
// the ranking's candidates), reused area after area: no line costs an allocation of its own.
class AreaLines {
 public:
  // Empties the lines for the next area. rankFloor: file lines whose counter is at least this
  // (and above 0) are kept as ranking candidates; kNoRanking keeps none.
  static constexpr uint32_t kNoRanking = UINT32_MAX;
  void Clear(uint32_t rankFloor = kNoRanking);
  uint32_t Count() const { return static_cast<uint32_t>(lines_.size() - 1); }
  const ListLine& Line(uint32_t n) const { return lines_[n]; }
  ListLine& Line(uint32_t n) { return lines_[n]; }
  std::string_view Text(const ListLine& line) const {
    return std::string_view(text_).substr(line.textOffset, line.textLength);
  }
  const NameIndex& Index() const { return index_; }
  const std::vector<RankCandidate>& Candidates() const { return candidates_; }
  std::string_view Text(const RankCandidate& candidate) const {
    return std::string_view(rankText_).substr(candidate.textOffset, candidate.textLength);
  }

  // Adds the next line, as stored (cleaned, file lines in the standard layout, at most 150
  // characters); nameLength 0 for a line without a file name.
  void Add(std::string_view storedText, size_t nameLength, int indentColumn);

 private:
  std::vector<ListLine> lines_ = std::vector<ListLine>(1);
  std::string text_;
  NameIndex index_;
  uint32_t rankFloor_ = kNoRanking;
  std::vector<RankCandidate> candidates_;
  std::string rankText_;
};

enum class ListReadResult {
  Read,           // the lines hold the area
  ZeroLength,     // logged "Error : files.bbs file is zero length : <path>"
  NotAccessible,  // logged "Error : <code> (<meaning>), Couldn't find (or access) : <path>"
};

// Reads the files.bbs at path into the lines (cleared first, keeping ranking candidates from
// rankFloor on). indentColumn is the run's "Indent to Column" (for " >" continuation lines and
// the layout of descriptions). A read error in the middle of the file counts as not
// accessible. On any result other than Read the lines are to be ignored; *error (when given)
// then gets the DOS error of a NotAccessible read.
ListReadResult ReadListFilesBbs(std::string_view path, int indentColumn, AreaLines& lines,
                                BatchLog& log, platform::DosError* error = nullptr,
                                uint32_t rankFloor = AreaLines::kNoRanking);

}  // namespace kalmo
