// Maximus 2.0x: area.ndx lists where each area's record lies in area.dat; an area is numbered
// by its own tag.
#pragma once

#include <string>
#include <string_view>

#include "areadb/area_reader.h"

namespace kalmo {

class MaximusReader : public AreaReader {
 public:
  explicit MaximusReader(std::string_view bbsPath);
  void ReadNext() noexcept override;
  void Done() noexcept override;

 private:
  // Reads the next index entry and the record it points to.
  //   0 read; a DOS error or kReaderReadPastEnd (the index ended, or the entry points past the
  //   end of area.dat or at a record cut short).
  uint16_t ReadEntry() noexcept;

  platform::DosFile areaDat_;  // dataFile_ is area.ndx
  std::string entry_;
  std::string record_;
};

}  // namespace kalmo
