// KALMO_CODEPAGE at start.
#include "toolkit/display_code_page.h"

#include <cstdio>
#include <string>

#include "platform/text.h"

namespace kalmo {

// Turns the environment's page choice into a page or one line on standard error; the upper-case
// map changes only on success, so a refused value leaves it untouched.
const toolkit::CodePage* ChooseDisplayCodePage(std::string_view program) {
  std::string refusal;
  const toolkit::CodePage* page = toolkit::CodePageFromEnvironment(&refusal);
  if (!page) {
    const std::string line = std::string(program) + ": " + refusal + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  } else {
    platform::UseUpperCaseMap(page->UpperCaseMap());
  }
  return page;
}

}  // namespace kalmo
