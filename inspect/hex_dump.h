// The pieces of the hex viewer that need no screen: one row of the dump, the rules that keep
// the offset inside the file, the End key and the address typed at the prompt.
//
// A row shows 16 bytes in 78 columns: the offset as two groups of four hexadecimal digits
// (high and low 16 bits) joined by ":", three blanks, each byte as two hexadecimal digits and a
// blank, two blanks, and the 16 bytes as characters (codes below 32 as "."). Byte positions the
// data does not reach are blank; a row without any byte is blank altogether.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalmo {

inline constexpr int kHexRowBytes = 16;
inline constexpr int kHexRowWidth = 78;
// What one screen of the viewer reads, and what PgUp / PgDn move by.
inline constexpr int kHexPageBytes = 821;

// The row for offset and the bytes read for it (at most 16 are shown).
std::string HexRow(int64_t offset, std::span<const uint8_t> bytes);

// The offset after a key moved it: a negative offset becomes 0; one at or beyond the end of a
// file of fileSize bytes goes back by 16 and down to a multiple of 16 until it is inside the
// file again (0 for an empty file).
int64_t SettleHexOffset(int64_t offset, int64_t fileSize);

// Where End goes: the last screenful, so that the file's last row is the bottom row of the
// dataRows rows shown (0 when the whole file fits on one screen).
int64_t HexEndOffset(int64_t fileSize, int dataRows);

// The answer of the address prompt as a hexadecimal number, with an optional leading "$" and
// blanks around it; nothing when it is not such a number of at most 8 digits.
std::optional<int64_t> ParseHexAddress(std::string_view text);

}  // namespace kalmo
