// Build tool: writes the characters of bytes 128-255 of every display code page the programs
// offer (code_page_tables.inc, included by code_page.cpp) as glibc's iconv decodes them, and
// for each of those bytes the byte of its capital in the same page (glibc's towupper in
// C.UTF-8; the byte itself when the page has no capital for it), so that no table is typed by
// hand. A page whose bytes 32-126 are not ASCII, or that iconv does not know, fails the tool
// and with it the build.
//
//   make_code_page_tables OUTPUT
#include <iconv.h>

#include <clocale>
#include <cwctype>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

struct Page {
  int number;
  const char* iconvName;
};

// The DOS code pages glibc's iconv knows that keep ASCII and the PC's box-drawing shape: the
// western, central European, Baltic, Cyrillic, Greek, Turkish, Hebrew, Portuguese, Icelandic,
// French-Canadian and Nordic pages.
constexpr Page kPages[] = {
    {437, "IBM437"}, {737, "CP737"},  {775, "CP775"},  {850, "IBM850"}, {852, "IBM852"},
    {855, "IBM855"}, {857, "IBM857"}, {858, "IBM858"}, {860, "IBM860"}, {861, "IBM861"},
    {862, "IBM862"}, {863, "IBM863"}, {865, "IBM865"}, {866, "IBM866"}, {869, "IBM869"},
};

// The Unicode character of one byte of the page; empty when the page leaves it undefined.
std::optional<char32_t> Decode(iconv_t converter, uint8_t byte) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inAt = in;
  char* outAt = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
  if (inLeft != 0 || sizeof out - outLeft != 4) return std::nullopt;
  // UTF-32LE: four bytes, least significant first.
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24);
}

// The byte (0x80-0xFF) whose character is the capital of byte's, or byte itself.
unsigned CapitalByte(const char32_t (&chars)[128], int byte) {
  const char32_t ch = chars[byte - 0x80];
  if (ch == 0) return static_cast<unsigned>(byte);
  const auto capital = static_cast<char32_t>(std::towupper(static_cast<wint_t>(ch)));
  if (capital == ch) return static_cast<unsigned>(byte);
  for (int other = 0x80; other <= 0xFF; ++other)
    if (chars[other - 0x80] == capital) return static_cast<unsigned>(other);
  return static_cast<unsigned>(byte);
}

bool WritePage(std::FILE* file, const Page& page) {
  iconv_t converter = iconv_open("UTF-32LE", page.iconvName);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "make_code_page_tables: iconv does not know %s\n", page.iconvName);
    return false;
  }
  bool good = true;
  for (int byte = 0x20; byte < 0x7F && good; ++byte) {
    std::optional<char32_t> ch = Decode(converter, static_cast<uint8_t>(byte));
    if (!ch || *ch != static_cast<char32_t>(byte)) {
      std::fprintf(stderr, "make_code_page_tables: %s does not keep ASCII at byte %d\n", page.iconvName, byte);
      good = false;
    }
  }
  char32_t chars[128] = {};
  for (int byte = 0x80; byte <= 0xFF; ++byte)
    chars[byte - 0x80] = Decode(converter, static_cast<uint8_t>(byte)).value_or(0);
  std::fprintf(file, "    {%d, \"%s\", {", page.number, page.iconvName);
  for (int byte = 0x80; byte <= 0xFF && good; ++byte) {
    if ((byte & 7) == 0) std::fprintf(file, "\n        ");
    std::fprintf(file, "0x%04X,", static_cast<unsigned>(chars[byte - 0x80]));
  }
  std::fprintf(file, "},\n     {");
  for (int byte = 0x80; byte <= 0xFF && good; ++byte) {
    if ((byte & 15) == 0) std::fprintf(file, "\n        ");
    std::fprintf(file, "0x%02X,", CapitalByte(chars, byte));
  }
  std::fprintf(file, "}},\n");
  iconv_close(converter);
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_code_page_tables OUTPUT\n");
    return 2;
  }
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    std::fprintf(stderr, "make_code_page_tables: the C.UTF-8 locale is missing\n");
    return 1;
  }
  const std::string output = argv[1];
  const std::string partial = output + ".part";
  std::FILE* file = std::fopen(partial.c_str(), "w");
  if (!file) {
    std::perror(partial.c_str());
    return 1;
  }
  std::fprintf(file,
               "// Written by make_code_page_tables from glibc's iconv; not edited by hand.\n"
               "// {page number, iconv name, the characters of bytes 0x80-0xFF, 0 where the page\n"
               "// leaves a byte undefined, the byte of each one's capital}\n");
  bool good = true;
  for (const Page& page : kPages) good = WritePage(file, page) && good;
  good = std::fclose(file) == 0 && good;
  if (!good || std::rename(partial.c_str(), output.c_str()) != 0) {
    std::remove(partial.c_str());
    std::fprintf(stderr, "make_code_page_tables: %s not written\n", output.c_str());
    return 1;
  }
  return 0;
}
