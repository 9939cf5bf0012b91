// ProBoard area reader. filecfg.pro, 266-byte records:
//   0    area name, zero-ended, 80 bytes (a record with an empty name holds no area; a name
//        of blanks is still a name)
//   80   list file name, zero-ended, 80 bytes; empty: the default
//   160  download path, zero-ended, 80 bytes
//   240  access level, unsigned word
#include "areas/proboard_reader.h"

#include "areas/record_fields.h"

namespace kalmo {

using record_fields::ZeroEnded;

ProBoardReader::ProBoardReader(std::string_view bbsPath) : RecordFileReader(bbsPath, 266) {
  OpenDataFile(dataFile_, "FILECFG.PRO");
}

bool ProBoardReader::HoldsArea(std::string_view record) const noexcept {
  return !ZeroEnded(record, 0, 80).empty();
}

void ProBoardReader::TakeArea(std::string_view record) noexcept {
  SetCurName(ZeroEnded(record, 0, 80));
  SetCurPath(ZeroEnded(record, 160, 80));
  SetCurFilesBbs(ZeroEnded(record, 80, 80));
  curLevel_ = record_fields::Word(record, 240);
}

}  // namespace kalmo
