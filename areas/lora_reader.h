// Lora 2.40: sysfile.dat, one 640-byte record per area, each carrying its own area number.
#pragma once

#include <string_view>

#include "areas/record_file_reader.h"

namespace kalmo {

class LoraReader : public RecordFileReader {
 public:
  explicit LoraReader(std::string_view bbsPath);

 protected:
  bool HoldsArea(std::string_view record) const noexcept override;
  void TakeArea(std::string_view record) noexcept override;
};

}  // namespace kalmo
