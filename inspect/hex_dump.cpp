// Rows, offsets and addresses of the hex viewer.
#include "inspect/hex_dump.h"

#include <algorithm>

namespace kalmo {

namespace {

// Turns offsets and bytes into dump rows of fixed width and keeps offsets inside a file, working
// on its arguments alone. A caller may move its offset freely, then has SettleHexOffset bring it
// back and passes it to HexRow with the bytes found there. Rows at the end of a file are counted
// in steps of 16 from offset 0.
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr size_t kBytesColumn = 12;  // "HHHH:LLLL" and three blanks
// 12 + 48 + 2 = 62, so the 16 characters take indexes 62 to 77 and end the 78-column row exactly.
constexpr size_t kCharsColumn = kBytesColumn + 3 * kHexRowBytes + 2;

void PutHex(std::string& row, size_t at, uint32_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    row[at + static_cast<size_t>(i)] = kHexDigits[value & 0xF];
    value >>= 4;
  }
}

// The - 1 keeps a size that is a multiple of 16 from giving an empty last row: 96 bytes give 80,
// 97 give 96. Both callers deal with an empty file first.
int64_t RowStartBelow(int64_t fileSize) { return ((fileSize - 1) / kHexRowBytes) * kHexRowBytes; }

}  // namespace

std::string HexRow(int64_t offset, std::span<const uint8_t> bytes) {
  std::string row(kHexRowWidth, ' ');
  const size_t count = std::min<size_t>(bytes.size(), kHexRowBytes);
  if (count == 0) return row;
  const uint32_t position = static_cast<uint32_t>(offset);
  PutHex(row, 0, position >> 16, 4);
  row[4] = ':';
  PutHex(row, 5, position & 0xFFFF, 4);
  for (size_t i = 0; i < count; ++i) {
    PutHex(row, kBytesColumn + 3 * i, bytes[i], 2);
    row[kCharsColumn + i] = bytes[i] < 32 ? '.' : static_cast<char>(bytes[i]);
  }
  return row;
}

int64_t SettleHexOffset(int64_t offset, int64_t fileSize) {
  if (offset < 0) return 0;
  if (offset < fileSize) return offset;
  if (fileSize <= 0) return 0;
  // One step back by 16 and down to a multiple of 16; further steps go by 16 until the offset
  // is inside the file, which ends on the start of the file's last row.
  int64_t back = offset - kHexRowBytes;
  // An offset just past the end can land one row above the last: in 100 bytes, offset 100 goes to
  // 84 and then 80. Offset 821 goes to 800, still outside, and so ends at 96.
  back = back < 0 ? 0 : back / kHexRowBytes * kHexRowBytes;
  return back < fileSize ? back : RowStartBelow(fileSize);
}

int64_t HexEndOffset(int64_t fileSize, int dataRows) {
  if (fileSize <= 0) return 0;
  // The distance from the top row to the bottom row. For 1000 bytes and 24 rows the last row
  // starts at 992, and 992 - 23 * 16 = 624.
  const int64_t screen = static_cast<int64_t>(std::max(dataRows, 1) - 1) * kHexRowBytes;
  return std::max<int64_t>(RowStartBelow(fileSize) - screen, 0);
}

std::optional<int64_t> ParseHexAddress(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '$') text.remove_prefix(1);
  // The "$" is gone by now and does not count towards the 8 digits, but a "$" alone is refused
  // here. Eight digits give at most FFFFFFFF hex, so value cannot overflow.
  if (text.empty() || text.size() > 8) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace kalmo
