// The buffered text-line reader shared by every reader of text files (files.bbs, flsearch.ctl,
// areafile.klm, headers, help source).
//
// Rules: an 8192-byte buffer scanned for line ends; CR ends a line and an LF right after it is
// skipped; a lone LF ends a line too (files that went through Unix tools must not collapse into
// one line); a Ctrl-Z that is the last byte of the file is dropped; at most 255 characters of a
// line are kept, the rest up to the line end is discarded (unless the reader is told to keep
// whole lines).
//
// End of file: AtEnd() turns true only after a ReadLine() that started at the end of the file;
// that read yields an empty line. So "A\r\nB\r\n", "A\r\nB" both read as "A", "B", "" and an
// empty file reads as one "".
//
// A line can be had as a copy or, without copying, as a view into the reader; a reader made
// with a larger buffer reads a big file in fewer calls (the rules stay the same).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo::platform {

inline constexpr size_t kLineReaderBufferSize = 8192;
inline constexpr size_t kMaxTextLine = 255;

class LineReader {
 public:
  explicit LineReader(size_t bufferSize = kLineReaderBufferSize);
  DosError Open(std::string_view dosPath);
  // Opens as Open does and holds a shared lock on the file until Close (platform/file_lock.h),
  // waiting while another kalmo saves it; the file read is the one the name stands for once
  // the lock is had.
  //   as Open; 5 also when a save holds the file longer than the wait.
  DosError OpenLocked(std::string_view dosPath);
  // Lines of any length are kept whole (from the next ReadLine on).
  void KeepWholeLines() { maxLine_ = std::string::npos; }
  // 0 and the next line, or a DOS read error.
  DosError ReadLine(std::string* line);
  // The same as a view into the reader, good until the next read or Close.
  DosError ReadLine(std::string_view* line);
  bool AtEnd() const { return atEnd_; }
  DosError Close();
  bool IsOpen() const { return file_.IsOpen(); }
  const DosFile& File() const { return file_; }

 private:
  DosError Fill();

  DosFile file_;
  uint32_t bufferSize_;
  std::unique_ptr<char[]> buffer_;
  // A line that runs across the end of a fill is gathered here.
  std::string spanning_;
  uint32_t bufferPos_ = 0;
  uint32_t bufferLen_ = 0;
  bool fileEnded_ = false;
  bool atEnd_ = false;
  bool skipLf_ = false;  // the previous line ended in CR; an LF that follows belongs to it
  size_t maxLine_ = kMaxTextLine;
};

// The lines of a whole text held in memory, by the same rules (lines kept whole): what a
// LineReader reading a file of these bytes with KeepWholeLines() would yield, the empty line
// that the end reads as included. The lines are views of the bytes.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view bytes);
  // The next line; false once the empty line after the last one was given.
  bool Next(std::string_view* line);
  // Where the line given last starts in the bytes.
  size_t Offset() const { return offset_; }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
  size_t offset_ = 0;
  bool ended_ = false;
};

}  // namespace kalmo::platform
