// The common walk of the BBS kinds whose area file is a sequence of fixed-size records: read
// records front to back, skip those that hold no area, and number an area by its record
// position (counted from 1, or from 0 for the kinds that say so), skipped records included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "areas/area_reader.h"

namespace kalmo {

class RecordFileReader : public AreaReader {
 public:
  void ReadNext() noexcept override;

 protected:
  // Records are recordSize bytes; the first record is numbered firstNumber (0 or 1). The
  // subclass opens dataFile_ (OpenDataFile) in its constructor.
  RecordFileReader(std::string_view bbsPath, size_t recordSize, unsigned firstNumber = 1);

  // True when the record holds an area (the others are skipped but counted).
  virtual bool HoldsArea(std::string_view record) const noexcept = 0;
  // Sets CurName, CurPath, CurFilesBbs and CurLevel from the record; CurNumber is already
  // FormatAreaNumber(RecordNumber()) and may be replaced.
  virtual void TakeArea(std::string_view record) noexcept = 0;

 private:
  std::string record_;
  bool firstRecord_ = true;
  unsigned firstNumber_;
};

}  // namespace kalmo
