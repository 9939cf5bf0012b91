// An area's files.bbs read for a list run.
#include "lists/list_files_bbs.h"

#include <cstring>

#include "filesbbs/download_counter.h"
#include "filesbbs/line_grammar.h"
#include "listformat/description_wrap.h"
#include "listformat/list_text.h"
#include "platform/dir_search.h"
#include "platform/line_reader.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr size_t kFlagColumn = 13;  // column 14, counted from 0

constexpr size_t kMaxLineLength = 150;  // as the editor stores a line

// True when a byte of the line is a control character (below 32). Eight bytes are looked at
// in one step: subtracting 32 from every byte of a word borrows into the top bit of a byte
// that was below 32, and a byte with its top bit already set (128 and above) is masked out.
// A borrow carried on from a lower byte only marks a byte when some lower byte was below 32.
bool HasControlCharacter(std::string_view line) {
  constexpr uint64_t kEveryByte = 0x0101010101010101u;
  constexpr uint64_t kTopBits = 0x8080808080808080u;
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= line.size(); i += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, line.data() + i, sizeof word);
    if (((word - kEveryByte * 32) & ~word & kTopBits) != 0) return true;
  }
  for (; i < line.size(); ++i)
    if (static_cast<uint8_t>(line[i]) < 32) return true;
  return false;
}

// What CleanListLine must do to a line.
enum class Cleaning {
  None,          // nothing to clean
  Continuation,  // only the leading " >" becomes indentColumn blanks
  Full,          // control characters or a "/" in column 14: the whole cleaning
};

Cleaning CleaningOf(std::string_view line) {
  if ((line.size() > kFlagColumn && line[kFlagColumn] == '/') || HasControlCharacter(line))
    return Cleaning::Full;
  return line.starts_with(" >") ? Cleaning::Continuation : Cleaning::None;
}

char UpperNameCharacter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return static_cast<uint8_t>(c) < 128 ? c : platform::UpperDos(c);
}

// The description of a file line: what follows the name, without blanks and control
// characters at either end.
std::string_view Description(std::string_view text, size_t nameLength) {
  std::string_view rest = text.substr(nameLength);
  while (!rest.empty() && static_cast<uint8_t>(rest.front()) <= 32) rest.remove_prefix(1);
  while (!rest.empty() && static_cast<uint8_t>(rest.back()) <= 32) rest.remove_suffix(1);
  return rest;
}

// The files.bbs is looked up in its directory first: an empty one is reported as such, before
// any attempt to open it.
bool IsZeroLength(std::string_view path) {
  platform::DirSearch search;
  platform::DirEntry entry;
  return search.FindFirst(path, platform::kAttrReadOnly | platform::kAttrHidden |
                                    platform::kAttrSystem | platform::kAttrArchive,
                          &entry) == platform::kDosOk &&
         entry.size == 0;
}

std::string_view Stored(std::string_view text) { return text.substr(0, kMaxLineLength); }

}  // namespace

uint16_t ListLineDownloads(std::string_view line) noexcept {
  int16_t count = ListDownloadCount(line);
  return count < 0 ? 0 : static_cast<uint16_t>(count);
}

void AreaLines::Clear(uint32_t rankFloor) {
  lines_.resize(1);
  text_.clear();
  index_.Clear();
  rankFloor_ = rankFloor;
  candidates_.clear();
  rankText_.clear();
}

void AreaLines::Add(std::string_view storedText, size_t nameLength, int indentColumn) {
  ListLine line;
  line.textOffset = static_cast<uint32_t>(text_.size());
  const uint32_t number = static_cast<uint32_t>(lines_.size());
  if (nameLength == 0) {
    text_.append(storedText).append("\r\n");
  } else {
    line.nameLength = static_cast<uint8_t>(nameLength);
    line.downloads = ListLineDownloads(storedText);
    index_.Add(NameCrc(storedText.substr(0, nameLength)), number);
    text_.append(storedText.substr(0, nameLength));
    AppendWrappedDescription(text_, Description(storedText, nameLength), indentColumn);
    if (line.downloads > 0 && line.downloads >= rankFloor_) {
      candidates_.push_back({number, static_cast<uint32_t>(rankText_.size()),
                             static_cast<uint32_t>(storedText.size())});
      rankText_.append(storedText);
    }
  }
  line.textLength = static_cast<uint32_t>(text_.size()) - line.textOffset;
  lines_.push_back(line);
}

ListReadResult ReadListFilesBbs(std::string_view path, int indentColumn, AreaLines& lines,
                                BatchLog& log, platform::DosError* error, uint32_t rankFloor) {
  indentColumn = ListIndentColumn(indentColumn);
  auto notAccessible = [&](platform::DosError failed) {
    log.Entry("Error : " + platform::DosErrorText(failed) + ", Couldn't find (or access) : " +
              std::string(path));
    if (error != nullptr) *error = failed;
    return ListReadResult::NotAccessible;
  };
  if (IsZeroLength(path)) {
    log.Entry("Error : files.bbs file is zero length : " + std::string(path));
    return ListReadResult::ZeroLength;
  }
  platform::LineReader reader;
  // Locked while read: a kalmo saving this files.bbs finishes first (platform/file_lock.h).
  if (platform::DosError failed = reader.OpenLocked(path)) return notAccessible(failed);
  lines.Clear(rankFloor);
  std::string raw;
  std::string cleaned;
  std::string standard;
  while (!reader.AtEnd()) {
    if (platform::DosError failed = reader.ReadLine(&raw)) {
      reader.Close();
      return notAccessible(failed);
    }
    std::string_view line = raw;
    switch (CleaningOf(line)) {
      case Cleaning::None: break;
      case Cleaning::Continuation:
        cleaned.assign(static_cast<size_t>(indentColumn), ' ').append(line.substr(2));
        line = cleaned;
        break;
      case Cleaning::Full:
        cleaned = CleanListLine(line, indentColumn);
        line = cleaned;
        break;
    }
    size_t nameLength = LineFileName(line).size();
    if (nameLength > 0) {
      // A file line in the standard layout: the name upper-cased and padded to 13 columns,
      // the rest without its leading blanks.
      standard.assign(line.substr(0, nameLength));
      for (char& c : standard) c = UpperNameCharacter(c);
      standard.resize(kFileNameFieldWidth, ' ');
      standard.append(WithoutLeadingBlanks(line.substr(nameLength)));
      line = standard;
    }
    lines.Add(Stored(line), nameLength, indentColumn);
  }
  reader.Close();
  // The extra empty line after the one the end of the file gave.
  lines.Add("", 0, indentColumn);
  return ListReadResult::Read;
}

}  // namespace kalmo
