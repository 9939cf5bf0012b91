// The glyphs of the PC text screen: the Unicode character that each code page 437 byte shows
// (codes 1-31 and 127 as the PC draws them, not as control characters), their UTF-8 form for
// the terminal, and the way back from a typed Unicode character to its code page 437 byte.
// The screens' own drawing (frames, boxes, scroll marks) shows in these glyphs whatever the
// display code page (code_page.h); bytes 128-254 are code page 437 as iconv has it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kalmo::toolkit {

// The Unicode character shown for a cell character. Codes 0 and 255 show as a space.
char32_t Cp437Glyph(uint8_t ch) noexcept;

// The glyph of a byte below 128, the same in every code page: ASCII, with the PC's pictures
// for 1-31 and 127 and a blank for 0. Precondition: ch < 128.
char32_t GlyphBelow128(uint8_t ch) noexcept;

// Appends the UTF-8 form of a Unicode character (code points above U+10FFFF and surrogates
// append U+FFFD).
void AppendUtf8(char32_t codePoint, std::string* out);

// Appends the UTF-8 form of the glyph of a cell character.
void AppendGlyphUtf8(uint8_t ch, std::string* out);

// The code page 437 byte of a Unicode character: the byte whose glyph it is (printable ASCII
// as itself, U+00A0 as 255, a few look-alike letters as their PC form). Empty when code page
// 437 has no such character.
std::optional<uint8_t> Cp437FromUnicode(char32_t codePoint) noexcept;

}  // namespace kalmo::toolkit
