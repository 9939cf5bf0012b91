// One area's block in a file list: the area header, then the area's files.bbs lines as the
// list kind shows them, then two empty lines. The entries look the same in every list, so
// they are laid out once per area and each list takes the ones it shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "listformat/area_header.h"
#include "listformat/directory_list.h"
#include "listformat/statistics_lists.h"
#include "lists/area_scan.h"
#include "lists/list_files_bbs.h"
#include "platform/text_writer.h"

namespace kalmo {

enum class ListKind : uint8_t {
  Total,      // every line of every listed area
  News,       // the new files only, of the areas that have any
  Condensed,  // the file lines only
};

// The "Missing files" text as an entry shows it, centred in 15 columns.
std::string MissingField(std::string_view missingText);

// What the entry of one file line shows.
struct EntryFields {
  std::string_view fileName;
  uint32_t size = 0;      // 0 when the file is missing or empty
  std::string_view date;  // the date text of the file
  bool isNew = false;
};

// The start of a file line's entry, appended to out: the name padded to 12 columns, then the
// size right-aligned in 7 columns, a blank and the date -- or a blank and the missing field --
// and "* " for a new file or two blanks. The description follows it.
void AppendEntryPrefix(std::string& out, const EntryFields& entry, std::string_view missingField);

// Every line of an area as the lists write it, in line order: a file line as its entry (with
// its continuation lines), any other line unchanged.
class AreaEntries {
 public:
  // Lays out lines 1..lines.Count() with what the scan found of their files.
  void Lay(const AreaLines& lines, DateTextCache& dateTexts, std::string_view missingField);

  struct Piece {
    uint32_t offset = 0;     // into Bytes()
    uint32_t length = 0;     // CR LF included
    uint8_t nameLength = 0;  // the file name at the start of a file entry; 0: not a file line
    bool isNew = false;
    bool missing = false;    // the file was not found on disk, or is empty
  };
  const std::string& Bytes() const { return bytes_; }
  const std::vector<Piece>& Pieces() const { return pieces_; }
  std::string_view Text(const Piece& piece) const {
    return std::string_view(bytes_).substr(piece.offset, piece.length);
  }

 private:
  std::string bytes_;
  std::vector<Piece> pieces_;
};

// The area being written: its place in the area list, what its header shows (the counts are
// filled in for each list kind) and what the scan found.
struct ListArea {
  int index = 0;
  AreaHeaderData header;
  AreaTotals totals;
};

// Writes the area's block into one list: the header with the counts of the list kind, the
// entries the kind shows, two empty lines. In the total list the area also gets its row in the
// open area-overview lists, and every file line whose file is missing or empty is reported.
void WriteAreaEntries(platform::TextWriter& list, ListKind kind, const AreaEntries& entries,
                      const ListArea& area, const AreaHeaderTemplate& headerTemplate,
                      MissingReport& report, StatisticsLists& statistics);

}  // namespace kalmo
