// QuickBBS 2.76 (filecfg.dat) and SuperBBS 1.1x (flsearch.bbs): one record per file area, each
// with a name of its own for the area's list file.
#pragma once

#include <string_view>

#include "areas/record_file_reader.h"

namespace kalmo {

class QuickBbs276Reader : public RecordFileReader {
 public:
  explicit QuickBbs276Reader(std::string_view bbsPath);

 protected:
  bool HoldsArea(std::string_view record) const noexcept override;
  void TakeArea(std::string_view record) noexcept override;
};

class SuperBbsReader : public RecordFileReader {
 public:
  explicit SuperBbsReader(std::string_view bbsPath);

 protected:
  bool HoldsArea(std::string_view record) const noexcept override;
  void TakeArea(std::string_view record) noexcept override;
};

}  // namespace kalmo
