// The download counter that some boards keep at the start of a file's description
// ("FILE.ZIP     [12] Some text"): reading it, and the description without it. The rules
// assume the standard layout of a file line (name padded to 13, description from column 14).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalmo {

// The six characters that may enclose a counter: ( ) < > [ ].
bool IsCounterBracket(char c);
// The characters that may open a counter: "[]](){}<>0123456789".
bool IsCounterStart(char c);

// The download counter of a file line, -1 when there is none. The counter is the second
// blank-separated word (the third when the second is a lone bracket, as in "[ 12]"), with one
// bracket at either end removed, read as a 16-bit signed decimal number (blanks and a sign in
// front allowed).
//   the number; -1 when the word is missing, not a number or out of range.
int16_t DownloadCount(std::string_view line) noexcept;

// The same counter as the list runs count it: 0 where DownloadCount gives -1.
int16_t ListDownloadCount(std::string_view line) noexcept;

// The description of a file line from column 14 on, with a leading counter removed: when
// columns 14 and 15 both hold counter-start characters, the opening brackets, the digits, one
// closing character and the blanks after it are skipped. Brackets with no digits after them
// are description text, not a counter, and stay.
std::string DescriptionWithoutCounter(std::string_view line);

}  // namespace kalmo
