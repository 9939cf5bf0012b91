// The 256 glyphs of the PC text screen and the conversions between them and Unicode.
#include "toolkit/cp437_glyphs.h"

#include <array>

#include "toolkit/code_page.h"

namespace kalmo::toolkit {

namespace {

// The PC's pictures for the control codes 0-31 (0 is blank).
constexpr std::array<char32_t, 32> kControlPictures = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};
// The house the PC shows for 127.
constexpr char32_t kHouse = U'⌂';
constexpr uint8_t kBlankFrameChar = 0xFF;

}  // namespace

char32_t GlyphBelow128(uint8_t ch) noexcept {
  if (ch < kControlPictures.size()) return kControlPictures[ch];
  if (ch == 0x7F) return kHouse;
  return ch;
}

// Code 255 is the no-break space; the screen draws it as the blank it is (blank frames).
char32_t Cp437Glyph(uint8_t ch) noexcept {
  return ch == kBlankFrameChar ? U' ' : DefaultCodePage().Glyph(ch);
}

void AppendUtf8(char32_t codePoint, std::string* out) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
  if (codePoint < 0x80) {
    out->push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out->push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out->push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

void AppendGlyphUtf8(uint8_t ch, std::string* out) { AppendUtf8(Cp437Glyph(ch), out); }

std::optional<uint8_t> Cp437FromUnicode(char32_t codePoint) noexcept {
  return DefaultCodePage().ByteOf(codePoint);
}

}  // namespace kalmo::toolkit
