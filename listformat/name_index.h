// The name index of a list run: the CRC-32 of every file name of an area's files.bbs with its
// line number, so that each file found on disk is matched to its line with one lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalmo {

// CRC-32 of a name's bytes: reflected polynomial EDB88320, register preset to FFFFFFFF, no
// final inversion. Names are upper-cased by the caller.
uint32_t NameCrc(std::string_view name) noexcept;

class NameIndex {
 public:
  static constexpr size_t kMaxEntries = 4000;

  void Clear();
  // Adds one entry; false when the index already holds kMaxEntries (the entry is dropped) or
  // line is 0 (no line).
  bool Add(uint32_t crc, uint16_t line);
  // The lowest line number with this CRC, or 0 when there is none.
  uint16_t FindFirst(uint32_t crc) const;
  size_t Size() const { return entries_; }

 private:
  // One slot per distinct CRC with the lowest line added for it (line 0: a free slot), in an
  // open-addressed table twice the size of a full index; a CRC starts looking at its low bits.
  struct Slot {
    uint32_t crc = 0;
    uint16_t line = 0;
  };
  static constexpr size_t kSlots = 8192;
  static_assert(kSlots >= 2 * kMaxEntries && (kSlots & (kSlots - 1)) == 0);
  std::array<Slot, kSlots> slots_{};
  size_t entries_ = 0;
};

}  // namespace kalmo
