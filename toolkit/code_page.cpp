// The display code pages: their glyph tables from the iconv tables of the build, the typed
// characters back to bytes, and the choice of KALMO_CODEPAGE.
#include "toolkit/code_page.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/text.h"
#include "toolkit/cp437_glyphs.h"

namespace kalmo::toolkit {

namespace {

struct PageTable {
  int number;
  const char* iconvName;
  std::array<char32_t, 128> chars;  // bytes 0x80-0xFF; 0 where the page has none
  std::array<uint8_t, 128> capitals;  // bytes 0x80-0xFF: the byte of each one's capital
};

constexpr PageTable kPageTables[] = {
#include "code_page_tables.inc"
};
static_assert(kPageTables[0].number == 437, "the first page is the PC's own, the default");

struct LookAlike {
  char32_t typed;
  char32_t standsFor;
};

// Characters that are typed for a glyph they look like: the letters that code page 437's
// Greek glyphs stand for in other fonts.
constexpr LookAlike kLookAlikes[] = {
    {U'\u03B2', U'\u00DF'},  // Greek small beta for the sharp s
    {U'\u03BC', U'\u00B5'},  // Greek small mu for the micro sign
    {U'\u2126', U'\u03A9'},  // ohm sign for capital omega
    {U'\u03A0', U'\u03C0'},  // capital pi for small pi
    {U'\u2205', U'\u03C6'},  // empty set for phi
    {U'\u03D5', U'\u03C6'},  // phi symbol
    {U'\u2208', U'\u03B5'},  // element of for epsilon
};

constexpr char kVariable[] = "KALMO_CODEPAGE";

template <size_t... I>
std::array<CodePage, sizeof...(I)> MakePages(std::index_sequence<I...>) {
  return {CodePage(kPageTables[I].number, kPageTables[I].chars, kPageTables[I].capitals)...};
}

// Made on first use, without allocating.
const std::array<CodePage, std::size(kPageTables)>& Pages() noexcept {
  static const auto pages = MakePages(std::make_index_sequence<std::size(kPageTables)>{});
  return pages;
}

// "cp866" and "IBM866" name page 866 too.
std::string_view WithoutPrefix(std::string_view name) {
  for (std::string_view prefix : {std::string_view("CP"), std::string_view("IBM")}) {
    if (name.size() <= prefix.size()) continue;
    bool same = true;
    for (size_t i = 0; i < prefix.size() && same; ++i)
      same = (name[i] & ~0x20) == prefix[i];
    if (same) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace

CodePage::CodePage(int number, const std::array<char32_t, 128>& chars,
                   const std::array<uint8_t, 128>& capitals)
    : number_(number) {
  // Code page 437 keeps the DOS country map, which also gives the accented letters without a
  // capital of their own their plain capital; the other pages take their capitals from glibc.
  upper_ = platform::Cp437UpperCaseMap();
  if (number != 437) {
    for (int ch = 128; ch < 256; ++ch) upper_[ch] = capitals[ch - 128];
  }
  for (int ch = 0; ch < 128; ++ch) glyphs_[ch] = GlyphBelow128(static_cast<uint8_t>(ch));
  const std::array<char32_t, 128>& pc = kPageTables[0].chars;
  for (int ch = 128; ch < 256; ++ch) glyphs_[ch] = chars[ch - 128] != 0 ? chars[ch - 128] : pc[ch - 128];
  for (int ch = 1; ch < 256; ++ch)
    bytesByChar_[ch - 1] = {glyphs_[ch], static_cast<uint8_t>(ch)};
  // A character that two bytes show is the page's own one, not the picture of a control code
  // (850 has the section sign § at 0xF5 as well as the PC's picture of 0x15).
  auto picture = [](uint8_t ch) { return ch < 0x20 || ch == 0x7F; };
  std::sort(bytesByChar_.begin(), bytesByChar_.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    if (picture(a.second) != picture(b.second)) return !picture(a.second);
    return a.second < b.second;
  });
}

std::optional<uint8_t> CodePage::Lookup(char32_t codePoint) const noexcept {
  auto it = std::lower_bound(bytesByChar_.begin(), bytesByChar_.end(), codePoint,
                             [](const auto& entry, char32_t value) { return entry.first < value; });
  if (it == bytesByChar_.end() || it->first != codePoint) return std::nullopt;
  return it->second;
}

std::optional<uint8_t> CodePage::ByteOf(char32_t codePoint) const noexcept {
  if (std::optional<uint8_t> ch = Lookup(codePoint)) return ch;
  for (const LookAlike& alike : kLookAlikes)
    if (alike.typed == codePoint) return Lookup(alike.standsFor);
  return std::nullopt;
}

const CodePage& DefaultCodePage() noexcept { return Pages().front(); }

const CodePage* FindCodePage(std::string_view name) noexcept {
  const std::string_view digits = WithoutPrefix(name);
  if (digits.empty() || digits.size() > 4) return nullptr;
  int number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return nullptr;
    number = number * 10 + (c - '0');
  }
  for (const CodePage& page : Pages())
    if (page.Number() == number) return &page;
  return nullptr;
}

std::string OfferedCodePages() {
  std::string list;
  for (const CodePage& page : Pages()) list += (list.empty() ? "" : ", ") + std::to_string(page.Number());
  return list;
}

const CodePage* CodePageFromEnvironment(std::string* refusal) {
  const char* value = std::getenv(kVariable);
  if (value == nullptr || *value == '\0') return &DefaultCodePage();
  const CodePage* page = FindCodePage(value);
  if (!page && refusal)
    *refusal = std::string(kVariable) + "=" + value + " is not a code page the programs know; set it to one of " +
               OfferedCodePages() + ", or leave it unset for 437";
  return page;
}

}  // namespace kalmo::toolkit
