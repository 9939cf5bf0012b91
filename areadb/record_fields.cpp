// Field decoders for fixed-size records.
#include "areadb/record_fields.h"

#include <algorithm>

#include "areadb/area_reader.h"

namespace kalmo::record_fields {

// Decodes text and numbers from a record held in memory, and fills such a record from a file. The
// text decoders first cut their field out with Bytes and then look only inside that cut, while the
// wider numbers are built from the narrower ones. The views returned point into the caller's
// record, so they must be used or copied before its buffer is read into again.
std::string_view Bytes(std::string_view record, size_t offset, size_t width) noexcept {
  if (offset >= record.size()) return {};
  return record.substr(offset, width);
}

std::string_view LengthPrefixed(std::string_view record, size_t offset, size_t width) noexcept {
  std::string_view field = Bytes(record, offset, width);
  if (field.empty()) return {};
  size_t length = static_cast<uint8_t>(field[0]);
  // A field of width 32 with a length byte of 200 gives 31 characters, all that follow the length
  // byte.
  return field.substr(1, std::min(length, field.size() - 1));
}

std::string_view ZeroEnded(std::string_view record, size_t offset, size_t width) noexcept {
  std::string_view field = Bytes(record, offset, width);
  size_t zero = field.find('\0');
  if (zero != std::string_view::npos) return field.substr(0, zero);
  // No terminator: the last byte of the field is where the zero belonged.
  return field.substr(0, width == 0 ? 0 : std::min(field.size(), width - 1));
}

uint8_t Byte(std::string_view record, size_t offset) noexcept {
  return offset < record.size() ? static_cast<uint8_t>(record[offset]) : 0;
}

uint16_t Word(std::string_view record, size_t offset) noexcept {
  // Testing offset first keeps the unsigned subtraction from wrapping to a huge size.
  if (offset > record.size() || record.size() - offset < 2) return 0;
  return static_cast<uint16_t>(Byte(record, offset) | Byte(record, offset + 1) << 8);
}

int16_t SignedWord(std::string_view record, size_t offset) noexcept {
  return static_cast<int16_t>(Word(record, offset));
}

uint32_t DoubleWord(std::string_view record, size_t offset) noexcept {
  if (offset > record.size() || record.size() - offset < 4) return 0;
  return static_cast<uint32_t>(Word(record, offset)) |
         static_cast<uint32_t>(Word(record, offset + 2)) << 16;
}

uint16_t ReadRecord(platform::DosFile& file, std::string* buffer) noexcept {
  // The buffer's size sets how much is read, so the caller sizes it beforehand. Clearing it keeps
  // a short read from leaving bytes of the previous record behind.
  std::fill(buffer->begin(), buffer->end(), '\0');
  uint32_t got = 0;
  platform::DosError error =
      file.Read(buffer->data(), static_cast<uint32_t>(buffer->size()), &got);
  if (error != platform::kDosOk) return error;
  return got == buffer->size() ? 0 : kReaderReadPastEnd;
}

}  // namespace kalmo::record_fields
