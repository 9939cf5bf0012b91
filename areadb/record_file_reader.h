// The one reader of the BBS kinds whose area file is a sequence of fixed-size records: it reads
// records front to back, skips those that hold no area, numbers an area by its record position
// (counted from 1, or from 0 for the kinds that say so), skipped records included, and takes
// each area's fields where the kind's RecordLayout says they are. The layouts of the kinds are
// in record_layouts.h; RemoteAccess adds its config.ra and list files (remote_access_readers.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "areadb/area_reader.h"

namespace kalmo {

// How a text field is stored in a record.
enum class TextForm : uint8_t {
  Absent,          // the kind has no such field
  LengthPrefixed,  // a length byte, then the characters (record_fields::LengthPrefixed)
  ZeroEnded,       // the characters up to a zero byte (record_fields::ZeroEnded)
  RawBytes,        // every byte of the field as it is
};
struct TextField {
  TextForm form = TextForm::Absent;
  size_t offset = 0;
  size_t width = 0;      // bytes of the field, a length byte included
  bool trimmed = false;  // blanks and control characters around the text are dropped
};

enum class NumberForm : uint8_t { Absent, Byte, Word, SignedWord };  // little-endian
struct NumberField {
  NumberForm form = NumberForm::Absent;
  size_t offset = 0;
};

// For the layouts: a field the kind does not have, and an area numbered by its position.
inline constexpr TextField kNoTextField{};
inline constexpr NumberField kNoNumberField{};

// Where one kind keeps an area in its records.
struct RecordLayout {
  std::string_view fileName;     // the area file in "Path to BBS files"
  size_t recordSize = 0;
  unsigned firstNumber = 1;      // the number of the first record (0 or 1)
  // A record holds an area when this text is not empty; Absent: every record holds one.
  TextField presence;
  TextField name;
  TextField path;
  TextField listFile;            // empty or Absent: the download path + "FILES.BBS"
  char defaultListMark = '\0';   // a list file name starting with it means the default too
  bool namelessHasNoList = false;  // an area whose name is empty gets no list file at all
  NumberField level;
  NumberField areaNumber;        // Absent: the area is numbered by its record position
};

class RecordFileReader : public AreaReader {
 public:
  // Opens the layout's file (check ReaderStatus()). The layout must outlive the reader.
  RecordFileReader(std::string_view bbsPath, const RecordLayout& layout);

  void ReadNext() noexcept override;

 protected:
  // For a kind that has more to read first: the area file is opened by OpenAreaFile.
  RecordFileReader(std::string_view bbsPath, const RecordLayout& layout, bool openNow);
  bool OpenAreaFile() noexcept { return OpenDataFile(dataFile_, layout_.fileName); }

  // Sets CurName, CurPath, CurFilesBbs, CurLevel and (when the layout has one) CurNumber from
  // the record; CurNumber is already FormatAreaNumber(RecordNumber()). A kind that differs
  // beyond its layout adds to this.
  virtual void TakeArea(std::string_view record) noexcept;

 private:
  bool HoldsArea(std::string_view record) const noexcept;

  const RecordLayout& layout_;
  std::string record_;
  bool firstRecord_ = true;
};

}  // namespace kalmo
