// Area number texts: the nine blank-padded characters kept per area, and the part of them the
// pick list and the search show.
#pragma once

#include <cstdint>
#include <string>

#include "areadb/bbs_kind.h"

namespace kalmo {

class AreaList;

// Nine characters: n in decimal right-aligned in 3 characters when n < 999, otherwise in 4 (all
// digits of numbers from 10000 on), at the start of nine blanks. 7 -> "  7      ",
// 999 -> " 999     ", 1234 -> "1234     ".
std::string FormatAreaNumber(uint32_t n);

// The number as the pick list and the global search show it: the first 4 characters of the
// area's number text, or all 9 for Maximus when fullMaximusNumbers ("fUll Maximus areanumbers").
std::string AreaNumberDisplay(const AreaList& list, int index, BbsKind kind,
                              bool fullMaximusNumbers);

}  // namespace kalmo
