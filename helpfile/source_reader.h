// The lines of a help source, read as the DOS program read them: up to the end of the file, so
// that a last line ended by CR LF is not followed by an extra empty line, while an empty file
// is one empty line. Lines are cut to 255 characters (platform/line_reader.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/line_reader.h"

namespace kalmo {

class SourceLineReader {
 public:
  platform::DosError Open(std::string_view path);
  // 0 with *got true and the next line, 0 with *got false after the last line, or the DOS
  // error of a failed read.
  platform::DosError Next(std::string* line, bool* got);
  platform::DosError Close() { return reader_.Close(); }

 private:
  platform::LineReader reader_;
  std::string ahead_;       // the line Next() gives next
  bool aheadIsLast_ = false;
  bool done_ = false;
};

}  // namespace kalmo
