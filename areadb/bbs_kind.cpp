// Display texts of the BBS kinds.
#include "areadb/bbs_kind.h"

#include <array>

namespace kalmo {

namespace {

// Turns a kind into its display texts by using the enum value as the index into two parallel
// tables, so both must stay in enum order: RemoteAccess1, value 5, takes the sixth entry of each.
constexpr std::array<std::string_view, kBbsKindCount> kRowTexts = {
    " Maximus       2.0x  ", " Tubbs         1.00  ", " QuickBbs      2.64  ",
    " QuickBbs      2.76  ", " SuperBbs      1.1x  ", " RemoteAccess  1.1x  ",
    " RemoteAccess  2.xx  ", " ProBoard      2.00  ", " Lora          2.40  ",
    " Concord       0.01  ",
};

constexpr std::array<std::string_view, kBbsKindCount> kNames = {
    "Maximus 2.0x",      "Tubbs 1.00",        "QuickBBS 2.64", "QuickBBS 2.76", "SuperBBS 1.1x",
    "RemoteAccess 1.1x", "RemoteAccess 2.xx", "ProBoard 2.00", "Lora 2.40",     "Concord 0.01",
};

}  // namespace

std::string_view BbsKindName(BbsKind kind) {
  // The check must come before the index, since a value of 10 or more lies past the table.
  return IsKnownBbsKind(kind) ? kNames[static_cast<uint8_t>(kind)] : std::string_view();
}

std::string_view BbsKindRowText(BbsKind kind) {
  return IsKnownBbsKind(kind) ? kRowTexts[static_cast<uint8_t>(kind)] : std::string_view();
}

}  // namespace kalmo
