// The display code pages against glibc's iconv: every byte of every page goes to the screen as
// a text cell, out of the renderer as UTF-8 (which must be iconv's UTF-8 of that byte), and
// back through the key decoder as that byte; the screen's own drawing stays code page 437 in
// every page; KALMO_CODEPAGE names a page or is refused.
#include "toolkit/code_page.h"

#include <iconv.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/text.h"
#include "toolkit/cp437_glyphs.h"
#include "toolkit/key_decoder.h"
#include "toolkit/terminal_output.h"

namespace kalmo::toolkit {
namespace {

struct OfferedPage {
  int number;
  const char* iconvName;
};

constexpr OfferedPage kOffered[] = {
    {437, "IBM437"}, {737, "CP737"},  {775, "CP775"},  {850, "IBM850"}, {852, "IBM852"},
    {855, "IBM855"}, {857, "IBM857"}, {858, "IBM858"}, {860, "IBM860"}, {861, "IBM861"},
    {862, "IBM862"}, {863, "IBM863"}, {865, "IBM865"}, {866, "IBM866"}, {869, "IBM869"},
};

// iconv's UTF-8 for one byte of a page; empty when the page leaves the byte undefined.
std::optional<std::string> IconvUtf8(const char* page, uint8_t byte) {
  iconv_t converter = iconv_open("UTF-8", page);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {static_cast<char>(byte)};
  char out[8];
  char* inAt = in;
  char* outAt = out;
  size_t inLeft = 1, outLeft = sizeof out;
  const bool converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<size_t>(-1);
  iconv_close(converter);
  if (!converted || inLeft != 0) return std::nullopt;
  return std::string(out, sizeof out - outLeft);
}

std::string Utf8(char32_t ch) {
  std::string out;
  AppendUtf8(ch, &out);
  return out;
}

// The UTF-8 a renderer writes for one cell at the top left, without the cursor movement and
// colour before it.
std::string RenderedCell(const CodePage& page, uint8_t ch, GlyphSet glyphs) {
  constexpr uint8_t kAttr = 0x70;
  Screen screen(4, 1);
  screen.SetCursorShape(CursorShape::Hidden);
  screen.Put(1, 1, 0, kAttr, GlyphSet::Drawing);  // so that the cell below changes
  TerminalRenderer renderer;
  renderer.SetCodePage(page);
  std::string ignored;
  renderer.Render(screen, 4, 1, &ignored);
  screen.Put(1, 1, ch, kAttr, glyphs);
  std::string out;
  renderer.Render(screen, 4, 1, &out);
  const std::string before = "\x1b[1;1H" + SgrForAttribute(kAttr);
  EXPECT_EQ(out.compare(0, before.size(), before), 0) << out;
  return out.substr(std::min(before.size(), out.size()));
}

// The byte a typed UTF-8 character becomes under the page; empty when it is refused.
std::optional<uint8_t> Typed(const CodePage& page, const std::string& utf8) {
  DecoderContext context;
  context.codePage = &page;
  DecodedInput input = DecodeInput(utf8, context);
  EXPECT_EQ(input.used, utf8.size()) << utf8;
  if (input.kind == DecodedInput::Kind::Refused) return std::nullopt;
  EXPECT_EQ(input.kind, DecodedInput::Kind::Key) << utf8;
  EXPECT_EQ(KeyScan(input.event.key), utf8.size() == 1 ? KeyScan(KeyForCharacter(static_cast<uint8_t>(utf8[0]))) : 0);
  return KeyChar(input.event.key);
}

TEST(CodePages, EveryByteShowsAsIconvHasItAndTypesBackAsItself) {
  std::string numbers;
  for (const OfferedPage& offered : kOffered) {
    numbers += (numbers.empty() ? "" : ", ") + std::to_string(offered.number);
    SCOPED_TRACE(offered.iconvName);
    const CodePage* page = FindCodePage(std::to_string(offered.number));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Number(), offered.number);
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
      if (byte == 0x7F) continue;
      const auto ch = static_cast<uint8_t>(byte);
      std::optional<std::string> expected = IconvUtf8(offered.iconvName, ch);
      // A byte the page leaves undefined shows as the PC draws it.
      const std::string shown = expected ? *expected : Utf8(Cp437Glyph(ch));
      ASSERT_EQ(RenderedCell(*page, ch, GlyphSet::Text), shown) << byte;
      ASSERT_EQ(Typed(*page, shown), ch) << byte;
    }
    // Codes 1-31 and 127 are the PC's pictures in every page; typing a picture types nothing.
    for (uint8_t ch : {uint8_t{1}, uint8_t{0x10}, uint8_t{0x1F}, uint8_t{0x7F}}) {
      EXPECT_EQ(RenderedCell(*page, ch, GlyphSet::Text), Utf8(Cp437Glyph(ch))) << int{ch};
      EXPECT_FALSE(Typed(*page, Utf8(Cp437Glyph(ch))).has_value()) << int{ch};
    }
  }
  EXPECT_EQ(OfferedCodePages(), numbers);
}

TEST(CodePages, TheScreensOwnDrawingIsCodePage437InEveryPage) {
  for (const OfferedPage& offered : kOffered) {
    SCOPED_TRACE(offered.iconvName);
    const CodePage& page = *FindCodePage(std::to_string(offered.number));
    for (int byte = 0x80; byte < 0xFF; ++byte) {
      const auto ch = static_cast<uint8_t>(byte);
      ASSERT_EQ(RenderedCell(page, ch, GlyphSet::Drawing), IconvUtf8("IBM437", ch).value()) << byte;
    }
    EXPECT_EQ(RenderedCell(page, 0xFF, GlyphSet::Drawing), " ");  // the blank frame
  }
  // Where 852 has letters, its frames keep their corners: ╒ is a frame, Ň is text.
  const CodePage& central = *FindCodePage("852");
  EXPECT_EQ(RenderedCell(central, 0xD5, GlyphSet::Drawing), "\u2552");
  EXPECT_EQ(RenderedCell(central, 0xD5, GlyphSet::Text), "\u0147");
}

TEST(CodePages, TypedCharactersBecomeThePagesBytesOrAreRefused) {
  const CodePage& russian = *FindCodePage("866");
  const CodePage& pc = DefaultCodePage();
  const CodePage& greek = *FindCodePage("737");
  const struct {
    const CodePage* page;
    const char* typed;
    std::optional<uint8_t> byte;
  } cases[] = {
      {&russian, "\u0416", 0x86},  // Ж
      {&russian, "\u0451", 0xF1},  // ё
      {&russian, "\u00E9", {}},    // é is not in 866
      {&pc, "\u0416", {}},
      {&pc, "\u00E9", 0x82},
      {&pc, "\u03B2", 0xE1},       // Greek beta for the sharp s that 437 shows
      {&greek, "\u03B2", 0x99},    // but 737 has a beta of its own
      {&pc, "\u00A0", 0xFF},       // the no-break space
      {&russian, "\u20AC", {}},    // euro sign
      {&pc, "A", 'A'},
  };
  for (const auto& c : cases) EXPECT_EQ(Typed(*c.page, c.typed), c.byte) << c.page->Number() << " " << c.typed;

  // The CSI-u form of a typed character (kitty, foot) goes through the same page.
  DecoderContext context;
  context.codePage = &russian;
  DecodedInput input = DecodeInput("\x1b[1046u", context);  // U+0416 Ж
  EXPECT_EQ(input.kind, DecodedInput::Kind::Key);
  EXPECT_EQ(KeyChar(input.event.key), 0x86);
  EXPECT_EQ(DecodeInput("\x1b[1046u", DecoderContext{}).kind, DecodedInput::Kind::Refused);
}

// Names are upper-cased in the capitals of their own page: a Cyrillic capital stays itself
// under 866 (under 437's map Б, 0x81, would become Ъ, 0x9A).
TEST(CodePages, EachPageUpperCasesItsOwnLetters) {
  struct Case {
    int page;
    uint8_t lower;
    uint8_t upper;
  };
  const Case cases[] = {
      {437, 0x81, 0x9A}, {437, 0x83, 'A'},  {437, 'q', 'Q'},   // ü->Ü, â->A (DOS country map)
      {866, 0x81, 0x81}, {866, 0xA1, 0x81}, {866, 0xA0, 0x80},  // Б stays, б->Б, а->А
      {866, 0xE0, 0x90}, {866, 0xF1, 0xF0}, {866, 'q', 'Q'},   // р->Р, ё->Ё
      {850, 0x83, 0xB6}, {850, 0x82, 0x90}, {850, 0xB0, 0xB0},  // â->Â, é->É, a shade stays
      {852, 0xA5, 0xA4}, {737, 0x98, 0x80},                    // ą->Ą, α->Α
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " " << int(c.lower));
    EXPECT_EQ(FindCodePage(std::to_string(c.page))->UpperCaseMap()[c.lower], c.upper);
  }
  EXPECT_EQ(DefaultCodePage().UpperCaseMap(), platform::Cp437UpperCaseMap());
}

TEST(CodePages, KalmoCodepageNamesAPageOrIsRefused) {
  EXPECT_EQ(FindCodePage("866")->Number(), 866);
  EXPECT_EQ(FindCodePage("cp852")->Number(), 852);
  EXPECT_EQ(FindCodePage("IBM850")->Number(), 850);
  for (const char* unknown : {"", "1251", "864", "866x", "CP", "cp-866", "utf-8", "99999", " 866"})
    EXPECT_EQ(FindCodePage(unknown), nullptr) << unknown;

  std::string refusal;
  unsetenv("KALMO_CODEPAGE");
  EXPECT_EQ(CodePageFromEnvironment(&refusal), &DefaultCodePage());
  setenv("KALMO_CODEPAGE", "", 1);
  EXPECT_EQ(CodePageFromEnvironment(&refusal), &DefaultCodePage());
  setenv("KALMO_CODEPAGE", "866", 1);
  EXPECT_EQ(CodePageFromEnvironment(&refusal)->Number(), 866);
  setenv("KALMO_CODEPAGE", "1251", 1);
  EXPECT_EQ(CodePageFromEnvironment(&refusal), nullptr);
  EXPECT_NE(refusal.find("KALMO_CODEPAGE=1251"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find(OfferedCodePages()), std::string::npos) << refusal;
  unsetenv("KALMO_CODEPAGE");
}

}  // namespace
}  // namespace kalmo::toolkit
