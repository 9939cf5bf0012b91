// Lines kalmo and kalset write on standard output before they take over the screen or after they
// gave it back (start-up, the switch list, fatal stops), and on standard error (what went
// wrong). They are code page 437 texts; the Linux terminal or log reading them wants UTF-8, so
// characters above 127 are written as their glyph's UTF-8 form while control characters (the
// bell) stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

std::string ConsoleUtf8(std::string_view cp437);

// text + CR LF on standard output, flushed.
void WriteConsoleLine(std::string_view cp437);
// text on standard output without a line end, flushed.
void WriteConsoleText(std::string_view cp437);
// text + LF on standard error, flushed: what cron mails and a script's caller reads.
void WriteErrorLine(std::string_view cp437);

}  // namespace kalmo
