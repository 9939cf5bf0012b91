// CRC-32 of names and the per-area name index.
#include "listformat/name_index.h"

#include <algorithm>
#include <array>

namespace kalmo {

namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so that four bytes can be taken
// in one step ("slicing by four"); table 0 is the usual byte-wise table.
using CrcTables = std::array<std::array<uint32_t, 256>, 4>;

// Hashes names and finds the lowest line number stored for a hash. The tables are built at compile
// time and let NameCrc take four bytes per step. NameIndex knows only the hashes, so two names
// with the same CRC count as one. Add grows the table before Place fills a slot, which keeps at
// least half of it free and lets the probing loops end.
constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (size_t k = 1; k < 4; ++k)
    for (uint32_t n = 0; n < 256; ++n)
      tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
  return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

}  // namespace

uint32_t NameCrc(std::string_view name) noexcept {
  uint32_t crc = 0xFFFFFFFFu;
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(name[i])); };
  size_t i = 0;
  for (; i + 4 <= name.size(); i += 4) {
    // The bytes are joined lowest first, whatever the byte order of the machine. The first byte
    // has three more after it, hence table 3; the last one uses table 0.
    crc ^= byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24;
    crc = kCrcTables[3][crc & 0xFF] ^ kCrcTables[2][(crc >> 8) & 0xFF] ^
          kCrcTables[1][(crc >> 16) & 0xFF] ^ kCrcTables[0][crc >> 24];
  }
  for (; i < name.size(); ++i) crc = kCrcTables[0][(crc ^ byte(i)) & 0xFF] ^ (crc >> 8);
  return crc;
}

void NameIndex::Clear(size_t expected) {
  size_t slots = kFirstSlots;
  while (slots < 2 * expected) slots *= 2;
  if (slots_.size() != slots) slots_.assign(slots, Slot{});
  else std::fill(slots_.begin(), slots_.end(), Slot{});
  entries_ = 0;
}

void NameIndex::Place(uint32_t crc, uint32_t line) {
  // The size is a power of two, so the mask wraps the probe from the last slot to the first.
  const size_t mask = slots_.size() - 1;
  for (size_t i = crc & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.line == 0) {
      slot = {crc, line};
      return;
    }
    if (slot.crc == crc) {
      if (line < slot.line) slot.line = line;
      return;
    }
  }
}

void NameIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  // Place works on slots_, so the larger empty table has to be in position before the old entries
  // are placed again.
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.line != 0) Place(slot.crc, slot.line);
}

bool NameIndex::Add(uint32_t crc, uint32_t line) {
  if (line == 0) return false;
  // With 8192 slots the 4096th entry still fits; the 4097th doubles the table first.
  if (2 * (entries_ + 1) > slots_.size()) Grow();
  ++entries_;
  Place(crc, line);
  return true;
}

uint32_t NameIndex::FindFirst(uint32_t crc) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = crc & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    // Entries are not removed one by one, so a free slot proves that the CRC is absent.
    if (slot.line == 0) return 0;
    if (slot.crc == crc) return slot.line;
  }
}

}  // namespace kalmo
