// The archive's bytes from a file or from memory.
#include "archives/archive_bytes.h"

#include <algorithm>
#include <cstring>

namespace kalmo {

namespace {

// The part of [position, position + count) that lies inside size bytes.
uint32_t Clip(uint64_t position, uint32_t count, uint64_t size) {
  // Tested first because size - position would wrap for a position past the end. With size 100,
  // position 90 and count 20, min(20, 10) gives 10.
  if (position >= size) return 0;
  return static_cast<uint32_t>(std::min<uint64_t>(count, size - position));
}

}  // namespace

platform::DosError FileArchiveBytes::Open(std::string_view dosPath) {
  // Clears the buffer's bounds too, so bytes of a file opened earlier can't answer reads of this
  // one.
  Close();
  platform::DosError e = file_.Open(dosPath, platform::OpenMode::Read);
  if (e != 0) return e;
  uint32_t size = 0;
  e = file_.Size(&size);
  if (e != 0) {
    file_.Close();
    return e;
  }
  size_ = size;
  return 0;
}

void FileArchiveBytes::Close() {
  file_.Close();
  size_ = 0;
  bufferStart_ = 0;
  bufferLength_ = 0;
}

uint32_t FileArchiveBytes::ReadAt(uint64_t position, uint8_t* buffer, uint32_t count) {
  count = Clip(position, count, size_);
  if (count == 0) return 0;
  // Only a range wholly inside the buffer is a hit; one that merely overlaps it is read afresh
  // from position.
  if (position >= bufferStart_ && position + count <= bufferStart_ + bufferLength_) {
    std::memcpy(buffer, buffer_.data() + (position - bufferStart_), count);
    return count;
  }
  uint32_t got = 0;
  if (count > kBufferSize) {  // a large read bypasses the buffer
    // The narrowing loses nothing: Clip left position below size_, which came from a 32-bit value.
    if (file_.Seek(static_cast<uint32_t>(position)) != 0) return 0;
    return file_.Read(buffer, count, &got) == 0 ? got : 0;
  }
  buffer_.resize(kBufferSize);
  // Emptied before the seek, so a failure below can't leave old bytes filed under the new
  // bufferStart_.
  bufferLength_ = 0;
  bufferStart_ = position;
  if (file_.Seek(static_cast<uint32_t>(position)) != 0) return 0;
  if (file_.Read(buffer_.data(), Clip(position, kBufferSize, size_), &got) != 0) got = 0;
  bufferLength_ = got;
  const uint32_t copied = std::min(count, got);
  std::memcpy(buffer, buffer_.data(), copied);
  return copied;
}

uint32_t MemoryArchiveBytes::ReadAt(uint64_t position, uint8_t* buffer, uint32_t count) {
  count = Clip(position, count, bytes_.size());
  if (count > 0) std::memcpy(buffer, bytes_.data() + position, count);
  return count;
}

}  // namespace kalmo
