// Tubbs area reader. tfarea.dat, 256-byte records:
//   0   access level, byte
//   5   area name, zero-ended, 50 bytes
//   55  download path, zero-ended, 50 bytes
// A record is skipped when all 50 bytes of its name field are blanks, control characters or
// zeros. The first record is area 0, and every record counts, skipped or not.
#include "areas/tubbs_reader.h"

#include "areas/record_fields.h"
#include "platform/text.h"

namespace kalmo {

TubbsReader::TubbsReader(std::string_view bbsPath) : RecordFileReader(bbsPath, 256, 0) {
  OpenDataFile(dataFile_, "TFAREA.DAT");
}

bool TubbsReader::HoldsArea(std::string_view record) const noexcept {
  return !platform::Trim(record_fields::Bytes(record, 5, 50)).empty();
}

void TubbsReader::TakeArea(std::string_view record) noexcept {
  SetCurName(record_fields::ZeroEnded(record, 5, 50));
  SetCurPath(record_fields::ZeroEnded(record, 55, 50));
  // A name field whose text is empty (a zero first) but that holds other bytes gives an area
  // without a list.
  if (curName_.empty()) {
    curFilesBbs_.clear();
  } else {
    SetCurFilesBbs("");
  }
  curLevel_ = record_fields::Byte(record, 0);
}

}  // namespace kalmo
