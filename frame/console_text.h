// Lines kalmo writes on standard output before it takes over the screen or after it gave it
// back (start-up, the switch list, fatal stops), and the one-line reports of what ended a
// program on standard error, where cron and a redirected standard output do not hide them. They are code page 437 texts; the Linux
// terminal or log reading them wants UTF-8, so characters above 127 are written as their
// glyph's UTF-8 form while control characters (the bell) stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

std::string ConsoleUtf8(std::string_view cp437);

// text + CR LF on standard output, flushed.
void WriteConsoleLine(std::string_view cp437);
// text on standard output without a line end, flushed.
void WriteConsoleText(std::string_view cp437);
// program + ": " + text + LF on standard error ("kalmo: drive E: is not mapped: ...").
void WriteErrorLine(std::string_view program, std::string_view cp437);

}  // namespace kalmo
