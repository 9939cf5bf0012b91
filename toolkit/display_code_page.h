// The display code page both programs take from KALMO_CODEPAGE when they start, before they
// take the terminal: a value that names no page they offer stops them with one line on
// standard error.
#pragma once

#include <string_view>

#include "toolkit/code_page.h"

namespace kalmo {

// The page KALMO_CODEPAGE chooses (437 when unset), whose upper-case map it puts in force for
// names (platform::UseUpperCaseMap). Null when it is refused, after writing
// "<program>: <reason>" on standard error; the program then ends with exit code 1.
const toolkit::CodePage* ChooseDisplayCodePage(std::string_view program);

}  // namespace kalmo
