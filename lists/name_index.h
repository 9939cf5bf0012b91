// The name index of a list run: the CRC-32 of every file name of an area's files.bbs with its
// line number, so that each file found on disk is matched to its line with one lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace kalmo {

// CRC-32 of a name's bytes: reflected polynomial EDB88320, register preset to FFFFFFFF, no
// final inversion. Names are upper-cased by the caller.
uint32_t NameCrc(std::string_view name) noexcept;

class NameIndex {
 public:
  static constexpr size_t kMaxEntries = 4000;

  void Clear();
  // Adds one entry; false when the index already holds kMaxEntries (the entry is dropped).
  bool Add(uint32_t crc, uint16_t line);
  // The lowest line number with this CRC, or 0 when there is none.
  uint16_t FindFirst(uint32_t crc) const;
  size_t Size() const { return entries_; }

 private:
  std::unordered_map<uint32_t, uint16_t> firstLine_;
  size_t entries_ = 0;
};

}  // namespace kalmo
