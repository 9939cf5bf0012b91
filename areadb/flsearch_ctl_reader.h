// QuickBBS 2.64: flsearch.ctl, a text file with one area per line.
#pragma once

#include <string_view>

#include "areadb/area_reader.h"
#include "platform/line_reader.h"

namespace kalmo {

class FlsearchCtlReader : public AreaReader {
 public:
  explicit FlsearchCtlReader(std::string_view bbsPath);
  void ReadNext() noexcept override;
  void Done() noexcept override;

 private:
  platform::LineReader text_;
};

// Word n (from 1) of a line whose words are separated by one or more blanks; "" when the line
// has fewer words.
std::string_view BlankSeparatedWord(std::string_view line, int n);

}  // namespace kalmo
