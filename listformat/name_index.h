// The name index of a list run: the CRC-32 of every file name of an area's files.bbs with its
// line number, so that each file found on disk is matched to its line with one lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalmo {

// CRC-32 of a name's bytes: reflected polynomial EDB88320, register preset to FFFFFFFF, no
// final inversion. Names are upper-cased by the caller.
uint32_t NameCrc(std::string_view name) noexcept;

class NameIndex {
 public:
  // Empties the index; it then takes about `expected` entries without growing.
  void Clear(size_t expected = 0);
  // Adds one entry; false (and nothing is added) when line is 0 (no line). The index grows
  // with the area: a files.bbs of any length is indexed whole.
  bool Add(uint32_t crc, uint32_t line);
  // The lowest line number with this CRC, or 0 when there is none.
  uint32_t FindFirst(uint32_t crc) const;
  size_t Size() const { return entries_; }

 private:
  // One slot per distinct CRC with the lowest line added for it (line 0: a free slot), in an
  // open-addressed table of a power of two at least twice the entries; a CRC starts looking at
  // its low bits.
  struct Slot {
    uint32_t crc = 0;
    uint32_t line = 0;
  };
  static constexpr size_t kFirstSlots = 8192;
  void Grow();
  void Place(uint32_t crc, uint32_t line);

  std::vector<Slot> slots_ = std::vector<Slot>(kFirstSlots);
  size_t entries_ = 0;  // CRCs added (a CRC added twice counts twice, so the table stays sparse)
};

}  // namespace kalmo
