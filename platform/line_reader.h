// The buffered text-line reader shared by every reader of text files (files.bbs, flsearch.ctl,
// areafile.klm, headers, help source).
//
// Rules: an 8192-byte buffer scanned for line ends; CR ends a line and an LF right after it is
// skipped; a lone LF ends a line too (files that went through Unix tools must not collapse into
// one line); a Ctrl-Z that is the last byte of the file is dropped; at most 255 characters of a
// line are kept, the rest up to the line end is discarded.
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
#include "platform/file_replace.h"

namespace kalmo::platform {

inline constexpr size_t kLineReaderBufferSize = 8192;
inline constexpr size_t kMaxTextLine = 255;

class LineReader {
 public:
  DosError Open(std::string_view dosPath);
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
};

// Writes text files with CR LF line ends through a buffer. The first error is kept: after it
// nothing more is written and every later call returns it.
//
// A writer made with CreateReplacing writes a new version of a file the safe way (see
// platform/file_replace.h): the text goes to a temporary file, and only a Close() without any
// error before it puts it under the name; a write error, Abandon(), or the writer's end
// without Close() leave the old file as it was.
class TextWriter {
 public:
  ~TextWriter();  // a plain file is closed; a replacement not closed yet is abandoned
  DosError Create(std::string_view dosPath);      // create or truncate
  DosError CreateReplacing(std::string_view dosPath, const ReplaceOptions& options = {});
  DosError OpenAppend(std::string_view dosPath);  // append, creating a missing file
  DosError Write(std::string_view text);          // no line end
  DosError WriteLine(std::string_view text);      // text + CR LF
  DosError Flush();
  // Flushes, then closes (a replacement takes its name here; *saved, when given, then gets
  // the identity of the new file); returns the first error of the whole life.
  DosError Close(FileIdentity* saved = nullptr);
  // Closes without keeping anything of a replacement.
  void Abandon();
  DosError Error() const { return error_; }
  bool IsOpen() const;
  const std::string& Path() const;

 private:
  DosFile& Out() { return replacing_ ? replacer_.File() : file_; }

  DosFile file_;
  FileReplacer replacer_;
  bool replacing_ = false;
  std::string buffer_;
  DosError error_ = kDosOk;
};

}  // namespace kalmo::platform
