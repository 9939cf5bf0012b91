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
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo::platform {

inline constexpr size_t kLineReaderBufferSize = 8192;
inline constexpr size_t kMaxTextLine = 255;

class LineReader {
 public:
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
  bool AtEnd() const { return atEnd_; }
  DosError Close();
  bool IsOpen() const { return file_.IsOpen(); }
  const DosFile& File() const { return file_; }

 private:
  DosError Fill();

  DosFile file_;
  char buffer_[kLineReaderBufferSize];
  uint32_t bufferPos_ = 0;
  uint32_t bufferLen_ = 0;
  bool fileEnded_ = false;
  bool atEnd_ = false;
  bool skipLf_ = false;  // the previous line ended in CR; an LF that follows belongs to it
  size_t maxLine_ = kMaxTextLine;
};

}  // namespace kalmo::platform
