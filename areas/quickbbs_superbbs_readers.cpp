// QuickBBS 2.76 and SuperBBS area readers.
//
// filecfg.dat (QuickBBS 2.76), 234-byte records:
//   0    area name, length-prefixed, field up to offset 67
//   67   download path, length-prefixed, field up to offset 134
//   134  list file name, length-prefixed, field up to offset 204; empty: the default
//   204  access level, unsigned word
// flsearch.bbs (SuperBBS 1.1x), 253-byte records:
//   0    area name, length-prefixed, field up to offset 61
//   61   download path, length-prefixed, field up to offset 141
//   141  access level, signed word
//   155  list file name, length-prefixed, to the end of the record; empty or beginning with
//        "*": the default
// Records whose name is blank hold no area.
#include "areas/quickbbs_superbbs_readers.h"

#include "areas/record_fields.h"
#include "platform/text.h"

namespace kalmo {

namespace {

using record_fields::LengthPrefixed;

bool NameIsBlank(std::string_view record, size_t width) {
  return platform::Trim(LengthPrefixed(record, 0, width)).empty();
}

}  // namespace

QuickBbs276Reader::QuickBbs276Reader(std::string_view bbsPath) : RecordFileReader(bbsPath, 234) {
  OpenDataFile(dataFile_, "FILECFG.DAT");
}

bool QuickBbs276Reader::HoldsArea(std::string_view record) const noexcept {
  return !NameIsBlank(record, 67);
}

void QuickBbs276Reader::TakeArea(std::string_view record) noexcept {
  SetCurName(LengthPrefixed(record, 0, 67));
  SetCurPath(LengthPrefixed(record, 67, 67));
  SetCurFilesBbs(LengthPrefixed(record, 134, 70));
  curLevel_ = record_fields::Word(record, 204);
}

SuperBbsReader::SuperBbsReader(std::string_view bbsPath) : RecordFileReader(bbsPath, 253) {
  OpenDataFile(dataFile_, "FLSEARCH.BBS");
}

bool SuperBbsReader::HoldsArea(std::string_view record) const noexcept {
  return !NameIsBlank(record, 61);
}

void SuperBbsReader::TakeArea(std::string_view record) noexcept {
  SetCurName(LengthPrefixed(record, 0, 61));
  SetCurPath(LengthPrefixed(record, 61, 80));
  std::string_view listName = LengthPrefixed(record, 155, 98);
  SetCurFilesBbs(listName.starts_with('*') ? std::string_view() : listName);
  curLevel_ = record_fields::SignedWord(record, 141);
}

}  // namespace kalmo
