// Random access to the bytes of an archive for the readers: a file read through a buffer, or
// bytes held in memory (fuzzing, benchmarks). Every read is clipped to the bytes there are, so
// a reader never sees past the end; a read error shows as a short read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"

namespace kalmo {

class ArchiveBytes {
 public:
  virtual ~ArchiveBytes() = default;
  virtual uint64_t Size() const = 0;
  // Copies up to count bytes from position into buffer and says how many it copied: fewer
  // than count only at the end of the bytes or after a read error.
  virtual uint32_t ReadAt(uint64_t position, uint8_t* buffer, uint32_t count) = 0;
};

// An archive file opened read-only. Reads go through one buffer, so that walking the small
// headers of an archive costs few system calls.
class FileArchiveBytes : public ArchiveBytes {
 public:
  //   0 opened; otherwise the DOS error of the open (or of asking its size).
  platform::DosError Open(std::string_view dosPath);
  void Close();
  uint64_t Size() const override { return size_; }
  uint32_t ReadAt(uint64_t position, uint8_t* buffer, uint32_t count) override;

 private:
  static constexpr uint32_t kBufferSize = 16384;
  platform::DosFile file_;
  uint64_t size_ = 0;
  std::vector<uint8_t> buffer_;
  uint64_t bufferStart_ = 0;
  uint32_t bufferLength_ = 0;
};

class MemoryArchiveBytes : public ArchiveBytes {
 public:
  explicit MemoryArchiveBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() const override { return bytes_.size(); }
  uint32_t ReadAt(uint64_t position, uint8_t* buffer, uint32_t count) override;

 private:
  std::string bytes_;
};

// Little-endian values at a byte position (the caller has checked that the bytes are there).
inline uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace kalmo
