// The display code page (KALMO_CODEPAGE, 437 by default): which character each byte of a file
// shows as on the terminal, and which byte a typed character becomes. Files keep their bytes;
// only the terminal backend converts, cells to UTF-8 when it draws and typed UTF-8 to bytes
// when it reads. Every page keeps ASCII as it is and shows codes 1-31 and 127 as the PC's
// pictures (cp437_glyphs.h); bytes 128-255 are what glibc's iconv makes of them, written into
// the build by make_code_page_tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text.h"

namespace kalmo::toolkit {

class CodePage {
 public:
  // chars: the characters of bytes 0x80-0xFF as iconv gives them, 0 where the page leaves a
  // byte undefined (such a byte shows as code page 437 draws it).
  // capitals: for bytes 0x80-0xFF, the byte of the character's capital (the byte itself when
  // there is none); code page 437 uses its DOS country map instead.
  CodePage(int number, const std::array<char32_t, 128>& chars, const std::array<uint8_t, 128>& capitals);

  int Number() const noexcept { return number_; }
  // The character a byte shows as: 0 as a blank, 1-31 and 127 as the PC's pictures, 32-126 as
  // ASCII, the others as the page has them.
  char32_t Glyph(uint8_t ch) const noexcept { return glyphs_[ch]; }
  // The byte of a typed character: the byte that shows it, else the byte of the character it
  // is a look-alike of (Greek small beta for the sharp s that code page 437 has). Empty when
  // the page has no such character.
  std::optional<uint8_t> ByteOf(char32_t codePoint) const noexcept;
  // The page's upper-case map (a-z and the page's own letters with a capital).
  const platform::UpperCaseMap& UpperCaseMap() const noexcept { return upper_; }

 private:
  std::optional<uint8_t> Lookup(char32_t codePoint) const noexcept;

  int number_;
  std::array<char32_t, 256> glyphs_{};
  platform::UpperCaseMap upper_{};
  // Bytes 1-255 by their character, sorted for a binary search.
  std::array<std::pair<char32_t, uint8_t>, 255> bytesByChar_{};
};

// Code page 437, the PC's own and the default.
const CodePage& DefaultCodePage() noexcept;

// The page a KALMO_CODEPAGE value names: its number ("866"), also written "CP866" or
// "IBM866" in either case. Null when the programs offer no such page.
const CodePage* FindCodePage(std::string_view name) noexcept;

// The numbers of the pages offered, "437, 737, ..., 869", for messages.
std::string OfferedCodePages();

// The page KALMO_CODEPAGE chooses, 437 when it is unset or empty. Null when it names no page
// that is offered, with the one-line reason (naming the value and the pages offered) in
// *refusal.
const CodePage* CodePageFromEnvironment(std::string* refusal);

}  // namespace kalmo::toolkit
