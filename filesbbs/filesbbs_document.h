// The in-memory files.bbs of the editor: lines numbered 1..LineCount(), as many as the memory
// the document may take holds (a board's biggest areas have hundreds of thousands), each a text
// of at most 150 characters with a tag mark, with the current line and the modified flag.
// Everything in the editor reads and changes lines only through these operations; commands
// that need marks of their own for a while (adopt, hurl) keep them beside the document; the
// list runs keep their own records and never touch it.
//
// Memory: a line costs its record (filesbbs/line_table.h, 16 bytes) and its characters, which
// lie in a few large blocks (filesbbs/text_blocks.h); a line without text has none. A changed
// text that still fits its place is written there, a longer one gets a new place, and the old
// place stays unused until CompactText() copies every text into new blocks.
//
// Lines 1..LineCount() are the document. Operations addressed to line 0 or above LineCount()
// read as empty / false and write nothing. The counts a screen shows every key (lines, tagged
// lines, memory) are kept as the lines change, never counted over the document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "filesbbs/line_table.h"
#include "filesbbs/text_blocks.h"

namespace kalmo {

inline constexpr size_t kMaxLineLength = 150;

class FilesBbsDocument {
 public:
  // The memory limit starts as half of what the machine lets the process use.
  FilesBbsDocument();
  FilesBbsDocument(const FilesBbsDocument&) = delete;
  FilesBbsDocument& operator=(const FilesBbsDocument&) = delete;

  // The line the editor cursor is on (1-based; 0 before anything was loaded).
  uint32_t CurrentLine = 0;
  // Set by every insertion, deletion and editing command; cleared by a load and a save.
  bool Modified = false;

  // Number of lines in use (never less than 1 once a file is loaded). Changed only through
  // the operations below.
  uint32_t LineCount() const { return lines_.Size(); }
  // Number of tagged lines.
  uint32_t TaggedCount() const { return taggedCount_; }

  // No lines; line count and current line 0, Modified false; the memory is given back.
  void ResetDocument();

  // The text of a line. The view shows the line's text until the line is next changed, and
  // stays readable until the document is reset, loaded or compacted (copy it when it must
  // outlive that).
  std::string_view GetText(uint32_t line) const;
  std::string_view GetCurrentText() const { return GetText(CurrentLine); }
  // Stores text cut to 150 characters (lines 1..LineCount() only). The text may be a view of
  // any line of this document, this one too.
  void SetText(uint32_t line, std::string_view text);
  void SetCurrentText(std::string_view text) { SetText(CurrentLine, text); }

  bool IsTagged(uint32_t line) const;
  void SetTagged(uint32_t line, bool tagged);

  // The file name of the line by the line grammar (filesbbs/line_grammar.h), "" if none.
  std::string LineFileName(uint32_t line) const;
  std::string CurrentFileName() const { return LineFileName(CurrentLine); }

  // Moves lines at..LineCount() one up and puts an empty line at `at` (1..LineCount()+1);
  // sets Modified. false, and nothing changes, when `at` is outside that range or the
  // document has no room for another line (IsFull()).
  bool InsertLine(uint32_t at);
  bool InsertAtCurrent() { return InsertLine(CurrentLine); }
  // Moves lines at+1..LineCount() one down; the line count goes down by one but never below
  // 1 (deleting the only line leaves one empty line); sets Modified. false when `at` is not a
  // line of the document.
  bool DeleteLine(uint32_t at);

  // Adds a line after the last one, cut to 150 characters (loading). false when the document
  // has no room for it.
  bool AppendLine(std::string_view text);
  // Makes lines up to `count` part of the document; the new lines read as empty. false, and
  // nothing changes, when there is no room for them.
  bool ExtendTo(uint32_t count);
  // Drops the lines above `count` (no effect when count is not below the line count).
  void TruncateTo(uint32_t count);

  // Every tagged line, in its order, goes in front of line `at` (1..LineCount()+1), untagged;
  // the other lines keep their order. The line where the first of them stands now, or 0 when
  // no line is tagged (nothing changes then). Sets Modified when lines moved.
  uint32_t GatherTaggedAt(uint32_t at);
  // Sorts the texts of lines first..last (lines of the document) into ascending byte order
  // (unsigned, a prefix first); the tags stay on their lines. false when they were in order
  // already (nothing changes then); sets Modified when it sorted.
  bool SortTexts(uint32_t first, uint32_t last);

  // Rewrites every file line of the document in the standard layout (name upper-cased and
  // padded to 13 columns, description from column 14); other lines stay as they are.
  void NormalizeFileLines();

  // Memory. MemoryInUse() is what the lines take now (records and text blocks); the document
  // counts as full when one more line of the longest text would take it past MemoryLimit(), or
  // it holds LineLimit() lines. Tests lower the limits to stand for a machine without the
  // memory.
  size_t MemoryInUse() const { return lines_.BytesHeld() + texts_.BytesHeld(); }
  size_t MemoryLimit() const { return memoryLimit_; }
  void SetMemoryLimit(size_t bytes) { memoryLimit_ = bytes; }
  // The most lines the document holds: 2,147,483,646 (a line number fits an int), or fewer
  // where a test says so.
  uint32_t LineLimit() const { return lineLimit_; }
  void SetLineLimit(uint32_t lines);
  bool IsFull() const { return !HasRoomFor(1); }
  // True when `count` more lines of the longest text fit within the limits.
  bool HasRoomFor(uint64_t count) const;
  // Loading. BeginLoad gives a block of the document of `size` bytes, which the loader reads
  // the file into; each line is then kept where it lies in it (PlaceLoadedLine: offset and
  // length in the block, at most 150 characters) or stored anew (AppendLine). EndLoad counts
  // what of the block no line kept (line ends, lines stored anew) as unused.
  char* BeginLoad(size_t size);
  // Room for this many lines in all (the loader's estimate, once the bytes are read).
  void ReserveLines(uint32_t count) { lines_.Reserve(count); }
  bool PlaceLoadedLine(size_t offset, size_t length);
  void EndLoad();

  // When more than half of the text blocks (and at least 1 MB) hold nothing, copies every
  // text into new blocks and gives the old ones back. Every view of a text is gone then: the
  // editor calls it between two keys, when nothing holds one. true when it compacted.
  bool CompactText();

 private:
  bool IsLine(uint32_t line) const { return line >= 1 && line <= LineCount(); }
  FilesBbsLine& Record(uint32_t line) { return lines_[line - 1]; }
  const FilesBbsLine& Record(uint32_t line) const { return lines_[line - 1]; }
  // Stores text (at most 150 characters) in the record: in its place when it fits, else in a
  // new place with room to grow by spare characters.
  void Store(FilesBbsLine& record, std::string_view text, size_t spare);
  // Gives up the record's text and tag before it leaves the document.
  void Forget(FilesBbsLine& record);

  LineTable lines_;
  TextBlocks texts_;
  uint32_t taggedCount_ = 0;
  uint32_t lineLimit_;
  char* loadBlock_ = nullptr;  // while a load places its lines
  size_t loadBlockSize_ = 0;
  size_t loadBytesPlaced_ = 0;
  size_t memoryLimit_;
};

}  // namespace kalmo
