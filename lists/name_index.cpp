// CRC-32 of names and the per-area name index.
#include "lists/name_index.h"

#include <array>

namespace kalmo {

namespace {

// Hashes names to CRC-32 through a table built at compile time and keeps, for each CRC, the lowest
// line number added, so a lookup needs only the CRC. Names with equal CRCs share one slot.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

uint32_t NameCrc(std::string_view name) noexcept {
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : name) crc = kCrcTable[(crc ^ static_cast<uint8_t>(c)) & 0xFF] ^ (crc >> 8);
  return crc;
}

void NameIndex::Clear() {
  firstLine_.clear();
  entries_ = 0;
}

bool NameIndex::Add(uint32_t crc, uint16_t line) {
  if (entries_ >= kMaxEntries) return false;
  // Counts accepted calls, not distinct CRCs: a duplicate also uses up one of the kMaxEntries.
  ++entries_;
  auto [slot, added] = firstLine_.try_emplace(crc, line);
  if (!added && line < slot->second) slot->second = line;
  return true;
}

uint16_t NameIndex::FindFirst(uint32_t crc) const {
  auto found = firstLine_.find(crc);
  return found == firstLine_.end() ? 0 : found->second;
}

}  // namespace kalmo
