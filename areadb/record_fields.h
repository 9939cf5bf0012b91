// Bounds-checked access to the fields of a fixed-size database record. Every accessor checks
// the field against the record it is given, so a damaged length byte or a field without its
// zero byte can never reach past the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo::record_fields {

// A length-prefixed string: a length byte at offset, the characters after it. The field spans
// width bytes, the length byte included; a length byte larger than the field is believed only
// as far as the field (and the record) reaches.
std::string_view LengthPrefixed(std::string_view record, size_t offset, size_t width) noexcept;

// A zero-ended field of width bytes: the text up to the first zero byte; when the field holds
// none, its first width - 1 characters.
std::string_view ZeroEnded(std::string_view record, size_t offset, size_t width) noexcept;

// The raw bytes of a field, cut at the end of the record.
std::string_view Bytes(std::string_view record, size_t offset, size_t width) noexcept;

// Little-endian numbers; 0 when the field lies outside the record.
uint8_t Byte(std::string_view record, size_t offset) noexcept;
uint16_t Word(std::string_view record, size_t offset) noexcept;
int16_t SignedWord(std::string_view record, size_t offset) noexcept;
uint32_t DoubleWord(std::string_view record, size_t offset) noexcept;

// Clears buffer to zeros and reads buffer->size() bytes from the file's position.
//   0 a whole record was read; a DOS read error; kReaderReadPastEnd (100) when the file ended
//   before the record did.
uint16_t ReadRecord(platform::DosFile& file, std::string* buffer) noexcept;

}  // namespace kalmo::record_fields
