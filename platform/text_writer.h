// The text-file writer shared by everything that writes text files (files.bbs, the lists,
// areafile.klm, the reports): CR LF line ends, a 64 KB buffer written in blocks, and the first
// error kept for the rest of the writer's life.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo::platform {

// Writes text files with CR LF line ends through a buffer. The first error is kept: after it
// nothing more is written and every later call returns it.
class TextWriter {
 public:
  ~TextWriter();
  DosError Create(std::string_view dosPath);      // create or truncate
  DosError OpenAppend(std::string_view dosPath);  // append, creating a missing file
  DosError Write(std::string_view text);          // no line end
  DosError WriteLine(std::string_view text);      // text + CR LF
  DosError Flush();
  DosError Close();  // flushes, then closes; returns the first error of the whole life
  DosError Error() const { return error_; }
  bool IsOpen() const { return file_.IsOpen(); }
  const std::string& Path() const { return file_.Path(); }

 private:
  DosFile file_;
  std::string buffer_;
  DosError error_ = kDosOk;
};

}  // namespace kalmo::platform
