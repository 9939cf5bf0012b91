// The BBS packages whose file-area databases the programs read, as stored in the "BBS System"
// setting (one byte; values outside 0..9 are possible in a damaged settings file and mean
// "no reader").
#pragma once

#include <cstdint>
#include <string_view>

namespace kalmo {

enum class BbsKind : uint8_t {
  Maximus = 0,         // area.ndx, area.dat
  Tubbs = 1,           // tfarea.dat
  QuickBbs264 = 2,     // flsearch.ctl
  QuickBbs276 = 3,     // filecfg.dat
  SuperBbs = 4,        // flsearch.bbs
  RemoteAccess1 = 5,   // config.ra, files.ra (1.1x)
  RemoteAccess2 = 6,   // config.ra, files.ra (2.xx)
  ProBoard = 7,        // filecfg.pro
  Lora = 8,            // sysfile.dat
  Concord = 9,         // fareas.dat
};

inline constexpr int kBbsKindCount = 10;

inline constexpr bool IsKnownBbsKind(BbsKind kind) {
  return static_cast<uint8_t>(kind) < kBbsKindCount;
}

// The row of the BBS selection list in kalset (" Maximus       2.0x  " ...); row n of the list
// sets the value n - 1. Empty for an unknown kind.
std::string_view BbsKindRowText(BbsKind kind);

// The package as a sysop names it ("RemoteAccess 1.1x", "QuickBBS 2.64"); empty for an
// unknown kind.
std::string_view BbsKindName(BbsKind kind);

}  // namespace kalmo
