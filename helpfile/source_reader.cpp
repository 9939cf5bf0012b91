// Reading help source lines one ahead, so that the end of the file is known before it is read.
#include "helpfile/source_reader.h"

namespace kalmo {

platform::DosError SourceLineReader::Open(std::string_view path) {
  done_ = false;
  if (platform::DosError e = reader_.Open(path); e != platform::kDosOk) return e;
  // The line reader yields one empty line for a read that starts at the end; for an empty
  // file that is the file's only line.
  if (platform::DosError e = reader_.ReadLine(&ahead_); e != platform::kDosOk) return e;
  aheadIsLast_ = reader_.AtEnd();
  return platform::kDosOk;
}

platform::DosError SourceLineReader::Next(std::string* line, bool* got) {
  *got = false;
  if (done_) return platform::kDosOk;
  *line = std::move(ahead_);
  *got = true;
  if (aheadIsLast_) {
    done_ = true;
    return platform::kDosOk;
  }
  if (platform::DosError e = reader_.ReadLine(&ahead_); e != platform::kDosOk) {
    *got = false;
    return e;
  }
  // A read that started at the end gives the line reader's closing empty line: not a line.
  done_ = reader_.AtEnd();
  return platform::kDosOk;
}

}  // namespace kalmo
