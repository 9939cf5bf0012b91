// An area's block in the total, condensed and news lists.
#include "lists/area_entries.h"

#include <charconv>

#include "listformat/list_text.h"

namespace kalmo {

namespace {

// Turns the matched lines of one area into a single byte block with a table of pieces beside it,
// and writes from that block what a list kind shows. Lay needs lines whose files are already
// matched, because size, day and new mark come from them, and it must run before WriteAreaEntries,
// which only reads the result. The pieces carry the marks that choose lines and report missing
// files, so the laid-out text is not parsed again.
constexpr size_t kNameColumns = 12;
constexpr size_t kSizeColumns = 7;
constexpr size_t kMissingColumns = 15;

// A 32-bit value has at most ten digits, so the buffer always suffices. In width 7, 1234 gets
// three blanks before it.
void AppendRightAligned(std::string& out, uint32_t value, size_t width) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  size_t length = static_cast<size_t>(end - digits);
  if (length < width) out.append(width - length, ' ');
  out.append(digits, length);
}

bool Shows(ListKind kind, const AreaEntries::Piece& piece) {
  switch (kind) {
    case ListKind::Total: return true;
    case ListKind::Condensed: return piece.nameLength > 0;
    case ListKind::News: return piece.nameLength > 0 && piece.isNew;
  }
  return false;
}

}  // namespace

std::string MissingField(std::string_view missingText) {
  return CentreText(missingText, kMissingColumns);
}

void AppendEntryPrefix(std::string& out, const EntryFields& entry, std::string_view missingField) {
  out.append(entry.fileName);
  // The test keeps the unsigned subtraction from wrapping for a name longer than the field.
  if (entry.fileName.size() < kNameColumns) out.append(kNameColumns - entry.fileName.size(), ' ');
  if (entry.size != 0) {
    // The size field widens for sizes of eight digits and more. The 32 bits are the size as
    // the directory search gave it, so sizes from 2 GB to 4 GB show as they are.
    AppendRightAligned(out, entry.size, kSizeColumns);
    out += ' ';
    out += entry.date;
  } else {
    out += ' ';
    out += missingField;
  }
  out += entry.isNew ? "* " : "  ";
}

void AreaEntries::Lay(const AreaLines& lines, DateTextCache& dateTexts,
                      std::string_view missingField) {
  bytes_.clear();
  pieces_.clear();
  pieces_.reserve(lines.Count());
  for (uint32_t n = 1; n <= lines.Count(); ++n) {
    const ListLine& line = lines.Line(n);
    const std::string_view text = lines.Text(line);
    Piece piece;
    piece.offset = static_cast<uint32_t>(bytes_.size());
    if (line.nameLength == 0) {
      bytes_.append(text);
    } else {
      // The view points into the cache's slot, which a later day may overwrite, so it is used up
      // before the next lookup. A line without a size has no date to show.
      const std::string_view date =
          line.size != 0 ? std::string_view(dateTexts.Text(line.day)) : std::string_view();
      const EntryFields entry{text.substr(0, line.nameLength), line.size, date, line.isNew};
      AppendEntryPrefix(bytes_, entry, missingField);
      bytes_.append(text.substr(line.nameLength));
      piece.nameLength = line.nameLength;
      piece.isNew = entry.isNew;
      piece.missing = entry.size == 0;
    }
    // Pieces follow each other in the block without gaps; WriteAreaEntries relies on this when it
    // joins them.
    piece.length = static_cast<uint32_t>(bytes_.size()) - piece.offset;
    pieces_.push_back(piece);
  }
}

void WriteAreaEntries(platform::TextWriter& list, ListKind kind, const AreaEntries& entries,
                      const ListArea& area, const AreaHeaderTemplate& headerTemplate,
                      MissingReport& report, StatisticsLists& statistics) {
  // The area is shared by the list kinds, so the counts go into a copy.
  AreaHeaderData header = area.header;
  const bool news = kind == ListKind::News;
  header.fileCount = news ? area.totals.newFiles : area.totals.files;
  // Divides in 64 bits before narrowing, in units of 1000 bytes rounded down: 1999 bytes count as
  // 1.
  header.kilobytes = static_cast<uint32_t>((news ? area.totals.newBytes : area.totals.bytes) / 1000);
  header.downloads = area.totals.downloads;
  WriteAreaHeader(list, headerTemplate, header);

  if (kind == ListKind::Total) {
    statistics.AddOverviewRow(header.name, header.kilobytes, header.fileCount);
    list.Write(entries.Bytes());
    const MissingArea missingArea{area.index, header.numberText, header.name};
    for (const AreaEntries::Piece& piece : entries.Pieces())
      if (piece.nameLength > 0 && piece.missing)
        report.Report(missingArea, entries.Text(piece).substr(0, piece.nameLength));
  } else {
    // Neighbouring pieces the list shows are handed over in one go.
    const auto& pieces = entries.Pieces();
    for (size_t i = 0; i < pieces.size();) {
      if (!Shows(kind, pieces[i])) {
        ++i;
        continue;
      }
      // Since piece i is shown, end passes it at least once, so pieces[end - 1] exists and the
      // outer loop advances. Two shown pieces of 50 and 40 bytes at offset 0 give one write of
      // bytes 0 to 90.
      size_t end = i;
      while (end < pieces.size() && Shows(kind, pieces[end])) ++end;
      uint32_t from = pieces[i].offset;
      uint32_t to = pieces[end - 1].offset + pieces[end - 1].length;
      list.Write(std::string_view(entries.Bytes()).substr(from, to - from));
      i = end;
    }
  }
  list.Write("\r\n\r\n");
}

}  // namespace kalmo
