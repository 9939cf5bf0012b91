// The framed one-row question: a window of one inside row with a question such as
// " Skip changes? (y/N)". Keys are read until Y, N (either case) or Enter comes: Y answers
// yes, N and Enter answer no; every other key is ignored. The window closes before the answer
// is returned.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/console.h"
#include "toolkit/screen.h"

namespace kalmo::toolkit {

inline constexpr const char* kSkipChangesQuestion = " Skip changes? (y/N)";

struct RowQuestionLayout {
  int left = 45;   // the inside row: columns left..right of screen row `row`
  int right = 66;
  int row = 16;
  std::string text = kSkipChangesQuestion;
  uint8_t insideAttr = 0x07;
  uint8_t frameAttr = 0x07;
};

// True for Y. When the window cannot be opened the answer is no.
bool AskRowQuestion(Console& console, const RowQuestionLayout& layout);

}  // namespace kalmo::toolkit
