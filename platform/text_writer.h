// The text-file writer shared by everything that writes text files (files.bbs, the lists,
// areafile.klm, the reports): CR LF line ends, a 64 KB buffer written in blocks, the first
// error kept for the rest of the writer's life, and new versions of a file put in place whole.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_file.h"
#include "platform/file_replace.h"

namespace kalmo::platform {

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
  // the identity of the new file); returns the first error of the whole life -- a failure of
  // the last flush or of the close is one like any failed write. A replacement begun with
  // unchangedSince whose file was changed meanwhile returns kReplaceTargetChanged and stays
  // open: OverwriteChanged() and Close() again put it in place, Abandon() drops it.
  DosError Close(FileIdentity* saved = nullptr);
  // Close for several writers together (see FileReplacer::CommitTogether): every replacement
  // among them is flushed to the disk side by side and then put in place, so that the waits
  // for the disk are paid once; a plain file is closed. Afterwards each writer is closed and
  // its Error() is what its own Close() would have returned.
  static void CloseTogether(std::span<TextWriter* const> writers);
  void OverwriteChanged() { replacer_.OverwriteChanged(); }
  // Closes without keeping anything of a replacement.
  void Abandon();
  DosError Error() const { return error_; }
  // Bytes that reached the file so far (the part of a write the disk took before it was full
  // included).
  uint64_t BytesWritten() const { return bytesWritten_; }
  bool IsOpen() const;
  const std::string& Path() const;

 private:
  DosFile& Out() { return replacing_ ? replacer_.File() : file_; }

  DosFile file_;
  FileReplacer replacer_;
  bool replacing_ = false;
  std::string buffer_;
  DosError error_ = kDosOk;
  uint64_t bytesWritten_ = 0;
  uint64_t writeBackFrom_ = 0;  // a new version: where the bytes not yet handed to the disk start
};

}  // namespace kalmo::platform
