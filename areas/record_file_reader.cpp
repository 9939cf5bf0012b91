// Record-by-record reading shared by the record-file kinds.
#include "areas/record_file_reader.h"

#include "areas/area_number.h"
#include "areas/record_fields.h"

namespace kalmo {

RecordFileReader::RecordFileReader(std::string_view bbsPath, size_t recordSize,
                                   unsigned firstNumber)
    : AreaReader(bbsPath), record_(recordSize, '\0'), firstNumber_(firstNumber) {}

void RecordFileReader::ReadNext() noexcept {
  readerStatus_ = 0;
  do {
    if (firstRecord_) {
      firstRecord_ = false;
      recordNumber_ = firstNumber_;
    } else {
      ++recordNumber_;
    }
    readerStatus_ = record_fields::ReadRecord(dataFile_, &record_);
  } while (readerStatus_ == 0 && !HoldsArea(record_));
  if (readerStatus_ != 0) return;
  curNumber_ = FormatAreaNumber(recordNumber_);
  TakeArea(record_);
}

}  // namespace kalmo
