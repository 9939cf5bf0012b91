// Tubbs 1.00: tfarea.dat, one 256-byte record per area, numbered from 0.
#pragma once

#include <string_view>

#include "areas/record_file_reader.h"

namespace kalmo {

class TubbsReader : public RecordFileReader {
 public:
  explicit TubbsReader(std::string_view bbsPath);

 protected:
  bool HoldsArea(std::string_view record) const noexcept override;
  void TakeArea(std::string_view record) noexcept override;
};

}  // namespace kalmo
