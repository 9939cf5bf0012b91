// Standard output lines in UTF-8.
#include "toolkit/console_text.h"

#include <cstdio>

#include "toolkit/cp437_glyphs.h"

namespace kalmo {

// Turns code page 437 text into UTF-8 for the writers below, which send it to standard output or
// standard error and flush at once.
std::string ConsoleUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    // Plain char may be signed, so without the cast bytes from 128 up could compare as negative
    // and pass for ASCII.
    auto byte = static_cast<uint8_t>(c);
    if (byte < 128)
      out.push_back(c);
    else
      toolkit::AppendGlyphUtf8(byte, &out);
  }
  return out;
}

void WriteConsoleText(std::string_view cp437) {
  std::string text = ConsoleUtf8(cp437);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void WriteConsoleLine(std::string_view cp437) {
  WriteConsoleText(cp437);
  WriteConsoleText("\r\n");
}

void WriteErrorLine(std::string_view cp437) {
  const std::string text = ConsoleUtf8(cp437) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace kalmo
