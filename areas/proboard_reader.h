// ProBoard 2.00: filecfg.pro, one 266-byte record per area, numbered by position from 1.
#pragma once

#include <string_view>

#include "areas/record_file_reader.h"

namespace kalmo {

class ProBoardReader : public RecordFileReader {
 public:
  explicit ProBoardReader(std::string_view bbsPath);

 protected:
  bool HoldsArea(std::string_view record) const noexcept override;
  void TakeArea(std::string_view record) noexcept override;
};

}  // namespace kalmo
