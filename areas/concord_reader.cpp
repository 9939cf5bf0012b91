// Concord area reader. fareas.dat, 391-byte records:
//   8    area name, length-prefixed, field up to offset 72; blank: no area
//   72   access level, unsigned word
//   160  download path, length-prefixed, field up to offset 311
//   311  list file name, length-prefixed, to the end of the record; empty: the default
#include "areas/concord_reader.h"

#include "areas/record_fields.h"
#include "platform/text.h"

namespace kalmo {

using record_fields::LengthPrefixed;

ConcordReader::ConcordReader(std::string_view bbsPath) : RecordFileReader(bbsPath, 391) {
  OpenDataFile(dataFile_, "FAREAS.DAT");
}

bool ConcordReader::HoldsArea(std::string_view record) const noexcept {
  return !platform::Trim(LengthPrefixed(record, 8, 64)).empty();
}

void ConcordReader::TakeArea(std::string_view record) noexcept {
  SetCurName(LengthPrefixed(record, 8, 64));
  SetCurPath(LengthPrefixed(record, 160, 151));
  SetCurFilesBbs(LengthPrefixed(record, 311, 80));
  curLevel_ = record_fields::Word(record, 72);
}

}  // namespace kalmo
