// The table-driven reader of the record-file kinds.
#include "areadb/record_file_reader.h"

#include "areadb/area_number.h"
#include "areadb/record_fields.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// Walks a file of equal-sized records and turns those that hold an area into the current-area
// fields, guided by a RecordLayout. ReadNext reads and counts records until HoldsArea accepts one
// or a read fails. It then sets the number from the position and passes the record to the virtual
// TakeArea, which may replace that number with one stored in the record. The same buffer serves
// each read, so TakeArea must copy what it keeps.
std::string TextOf(std::string_view record, const TextField& field) {
  std::string_view text;
  switch (field.form) {
    case TextForm::Absent: return {};
    case TextForm::LengthPrefixed: text = record_fields::LengthPrefixed(record, field.offset, field.width); break;
    case TextForm::ZeroEnded: text = record_fields::ZeroEnded(record, field.offset, field.width); break;
    case TextForm::RawBytes: text = record_fields::Bytes(record, field.offset, field.width); break;
  }
  return field.trimmed ? platform::Trim(text) : std::string(text);
}

int32_t NumberOf(std::string_view record, const NumberField& field) noexcept {
  switch (field.form) {
    case NumberForm::Absent: return 0;
    case NumberForm::Byte: return record_fields::Byte(record, field.offset);
    case NumberForm::Word: return record_fields::Word(record, field.offset);
    case NumberForm::SignedWord: return record_fields::SignedWord(record, field.offset);
  }
  return 0;
}

}  // namespace

RecordFileReader::RecordFileReader(std::string_view bbsPath, const RecordLayout& layout)
    : RecordFileReader(bbsPath, layout, true) {}

RecordFileReader::RecordFileReader(std::string_view bbsPath, const RecordLayout& layout, bool openNow)
    : AreaReader(bbsPath), layout_(layout), record_(layout.recordSize, '\0') {
  // When openNow is false, the derived constructor has to call OpenAreaFile before the first
  // ReadNext.
  if (openNow) OpenAreaFile();
}

bool RecordFileReader::HoldsArea(std::string_view record) const noexcept {
  return layout_.presence.form == TextForm::Absent || !TextOf(record, layout_.presence).empty();
}

void RecordFileReader::ReadNext() noexcept {
  readerStatus_ = 0;
  do {
    if (firstRecord_) {
      firstRecord_ = false;
      recordNumber_ = layout_.firstNumber;
    } else {
      ++recordNumber_;
    }
    // The count has already moved on when this read fails: a file of three records counted from 1
    // ends with recordNumber_ at 4.
    readerStatus_ = record_fields::ReadRecord(dataFile_, &record_);
  } while (readerStatus_ == 0 && !HoldsArea(record_));
  if (readerStatus_ != 0) return;
  curNumber_ = FormatAreaNumber(recordNumber_);
  TakeArea(record_);
}

void RecordFileReader::TakeArea(std::string_view record) noexcept {
  SetCurName(TextOf(record, layout_.name));
  SetCurPath(TextOf(record, layout_.path));
  std::string listFile = TextOf(record, layout_.listFile);
  // Clearing the name makes SetCurFilesBbs build the default below; a mark of '\0' turns this test
  // off.
  if (layout_.defaultListMark != '\0' && listFile.starts_with(layout_.defaultListMark)) listFile.clear();
  // This tests the name set above, so SetCurName must run first.
  if (layout_.namelessHasNoList && curName_.empty()) {
    curFilesBbs_.clear();
  } else {
    SetCurFilesBbs(listFile);
  }
  curLevel_ = NumberOf(record, layout_.level);
  if (layout_.areaNumber.form != NumberForm::Absent) {
    curNumber_ = FormatAreaNumber(static_cast<uint32_t>(NumberOf(record, layout_.areaNumber)));
  }
}

}  // namespace kalmo
