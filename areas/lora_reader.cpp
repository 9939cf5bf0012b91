// Lora area reader. sysfile.dat, 640-byte records, every one an area (empty ones too):
//   0    area name, zero-ended, 70 bytes
//   70   area number, unsigned word
//   112  download path, zero-ended, 40 bytes
//   152  list file name, zero-ended, 50 bytes; empty: the default
//   205  access level, byte
#include "areas/lora_reader.h"

#include "areas/area_number.h"
#include "areas/record_fields.h"
#include "platform/text.h"

namespace kalmo {

using record_fields::ZeroEnded;

LoraReader::LoraReader(std::string_view bbsPath) : RecordFileReader(bbsPath, 640) {
  OpenDataFile(dataFile_, "SYSFILE.DAT");
}

bool LoraReader::HoldsArea(std::string_view) const noexcept { return true; }

void LoraReader::TakeArea(std::string_view record) noexcept {
  SetCurName(platform::Trim(ZeroEnded(record, 0, 70)));
  SetCurPath(ZeroEnded(record, 112, 40));
  curLevel_ = record_fields::Byte(record, 205);
  SetCurFilesBbs(platform::Trim(ZeroEnded(record, 152, 50)));
  curNumber_ = FormatAreaNumber(record_fields::Word(record, 70));
}

}  // namespace kalmo
