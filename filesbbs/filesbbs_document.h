// The in-memory files.bbs of the editor: a fixed table of 2500 line slots numbered 1..2500, each
// referring to the shared all-zero EmptyLine until it is first written (copy on write, so memory
// goes only to lines that were ever written), with the current line, the line count and the
// modified flag. Everything in the editor reads and changes lines only through these
// operations; commands that need marks of their own for a while (adopt, hurl) keep them beside
// the document. The list runs keep their own records and never touch it.
//
// Lines 1..LineCount() are the document. Operations addressed to line 0 or above LineCount()
// read as empty / false / 0 and write nothing. Slot 2500 never gets a record of its own, so the
// document edits at most 2499 lines (kMaxEditLines); writes to line 2500 are refused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kalmo {

inline constexpr uint16_t kMaxLines = 2500;
inline constexpr uint16_t kMaxEditLines = kMaxLines - 1;
inline constexpr size_t kMaxLineLength = 150;

// One line record. A stored Text is at most 150 characters.
struct FilesBbsLine {
  std::string Text;     // the characters of the line, without line end
  bool Tagged = false;  // tag mark of the operator and of the tagging commands

  bool operator==(const FilesBbsLine&) const = default;
};

class FilesBbsDocument {
 public:
  // The record every untouched slot refers to.
  static const FilesBbsLine EmptyLine;

  FilesBbsDocument() = default;
  FilesBbsDocument(const FilesBbsDocument&) = delete;
  FilesBbsDocument& operator=(const FilesBbsDocument&) = delete;

  // The line the editor cursor is on (1-based; 0 before anything was loaded).
  uint16_t CurrentLine = 0;
  // Set by every insertion, deletion and editing command; cleared by a load and a save.
  bool Modified = false;

  // Number of lines in use (never less than 1 once a file is loaded). Changed only through
  // the operations below, so that no record is left behind above it.
  uint16_t LineCount() const { return lineCount_; }

  // Every slot refers to EmptyLine again; line count and current line 0, Modified false.
  void ResetDocument();

  // The text of a line; the reference stays good until the line is next changed, deleted or
  // the document is reset (copy it when it must outlive that).
  const std::string& GetText(uint16_t line) const;
  const std::string& GetCurrentText() const { return GetText(CurrentLine); }
  // Stores text cut to 150 characters (lines 1..LineCount() only).
  void SetText(uint16_t line, std::string_view text);
  void SetCurrentText(std::string_view text) { SetText(CurrentLine, text); }

  bool IsTagged(uint16_t line) const;
  void SetTagged(uint16_t line, bool tagged);

  // The file name of the line by the line grammar (filesbbs/line_grammar.h), "" if none.
  std::string LineFileName(uint16_t line) const;
  std::string CurrentFileName() const { return LineFileName(CurrentLine); }

  // Moves lines at..LineCount() one slot up and puts an empty line at `at` (1..LineCount()+1);
  // sets Modified. false, and nothing changes, when `at` is outside that range or the
  // document already holds kMaxEditLines lines.
  bool InsertLine(uint16_t at);
  bool InsertAtCurrent() { return InsertLine(CurrentLine); }
  // Moves lines at+1..LineCount() one slot down, giving up the deleted record; the line count
  // goes down by one but never below 1 (deleting the only line leaves one empty line); sets
  // Modified. false when `at` is not a line of the document.
  bool DeleteLine(uint16_t at);

  // Adds a line after the last one, cut to 150 characters (loading). false when the document
  // already holds kMaxEditLines lines.
  bool AppendLine(std::string_view text);
  // Makes lines up to `count` part of the document; the new lines read as empty. false when
  // count is above kMaxLines (a count of kMaxLines leaves line 2500 empty and unwritable).
  bool ExtendTo(uint16_t count);
  // Drops the lines above `count`, giving up their records (no effect when count is not
  // below the line count).
  void TruncateTo(uint16_t count);

  // Rewrites every file line of the document in the standard layout (name upper-cased and
  // padded to 13 columns, description from column 14); other lines stay as they are.
  void NormalizeFileLines();

  // True when the slot has a record of its own rather than referring to EmptyLine.
  bool HasOwnRecord(uint16_t line) const;
  // Number of records of their own (memory in use).
  size_t RecordCount() const;

 private:
  bool IsReadable(uint16_t line) const { return line >= 1 && line <= lineCount_; }
  bool IsWritable(uint16_t line) const { return IsReadable(line) && line <= kMaxEditLines; }
  // The record of a line for reading (EmptyLine outside the document).
  const FilesBbsLine& Record(uint16_t line) const;
  // The slot's own record for writing, made on first use; nullptr outside the writable lines.
  FilesBbsLine* OwnRecord(uint16_t line);

  // Slot i holds line i; slot 0 is unused. nullptr refers to EmptyLine.
  std::array<std::unique_ptr<FilesBbsLine>, kMaxLines + 1> slots_;
  uint16_t lineCount_ = 0;
};

}  // namespace kalmo
