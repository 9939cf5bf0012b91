// Concord 0.01: fareas.dat, one 391-byte record per area, numbered by position from 1.
#pragma once

#include <string_view>

#include "areas/record_file_reader.h"

namespace kalmo {

class ConcordReader : public RecordFileReader {
 public:
  explicit ConcordReader(std::string_view bbsPath);

 protected:
  bool HoldsArea(std::string_view record) const noexcept override;
  void TakeArea(std::string_view record) noexcept override;
};

}  // namespace kalmo
