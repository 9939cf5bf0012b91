// Maximus area reader.
//
// area.ndx: 14-byte entries; bytes 0-3 hold the byte position (32 bits, little-endian) of the
// area's record in area.dat.
// area.dat: 1120 bytes read at that position:
//   0    signature "ADAT"
//   8    area tag, zero-ended, 10 bytes
//   398  download path, zero-ended, 80 bytes; an area without one is skipped
//   638  list file name, zero-ended, 80 bytes; empty: the default
//   718  area description, zero-ended, 80 bytes
//   798  access level, signed word
// A record without the signature is not an area; it is skipped and reading goes on.
#include "areadb/maximus_reader.h"

#include "areadb/record_fields.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr size_t kIndexEntrySize = 14;
constexpr size_t kRecordSize = 1120;
constexpr std::string_view kSignature = "ADAT";

using record_fields::ZeroEnded;

bool HoldsArea(std::string_view record) {
  return record.starts_with(kSignature) && !ZeroEnded(record, 398, 80).empty();
}

}  // namespace

MaximusReader::MaximusReader(std::string_view bbsPath)
    : AreaReader(bbsPath), entry_(kIndexEntrySize, '\0'), record_(kRecordSize, '\0') {
  if (OpenDataFile(dataFile_, "AREA.NDX")) OpenDataFile(areaDat_, "AREA.DAT");
}

uint16_t MaximusReader::ReadEntry() noexcept {
  uint16_t result = record_fields::ReadRecord(dataFile_, &entry_);
  if (result != 0) return result;
  result = areaDat_.Seek(record_fields::DoubleWord(entry_, 0));
  if (result != 0) return result;
  return record_fields::ReadRecord(areaDat_, &record_);
}

void MaximusReader::ReadNext() noexcept {
  readerStatus_ = 0;
  do {
    curNumber_ = kAreaNumberBlanks;
    readerStatus_ = ReadEntry();
  } while (readerStatus_ == 0 && !HoldsArea(record_));
  if (readerStatus_ != 0) return;
  ++recordNumber_;
  SetCurName(platform::Trim(ZeroEnded(record_, 718, 80)));
  SetCurPath(ZeroEnded(record_, 398, 80));
  curLevel_ = record_fields::SignedWord(record_, 798);
  SetCurFilesBbs(platform::Trim(ZeroEnded(record_, 638, 80)));
  std::string_view tag = ZeroEnded(record_, 8, 10).substr(0, kAreaNumberWidth);
  curNumber_.replace(0, tag.size(), tag);
}

void MaximusReader::Done() noexcept {
  CloseDataFile(areaDat_);
  CloseDataFile(dataFile_);
}

}  // namespace kalmo
