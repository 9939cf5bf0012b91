// Reading decimal and hexadecimal numbers of help directives.
#include "helpfile/help_number.h"

namespace kalmo {

namespace {

// Takes one blank-delimited word off the front of a text, picks its base from its prefix or
// suffix, and converts the digits. The caller's text moves on even when the word is no number.
constexpr size_t kMaxNumberWord = 8;

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  // A letter digit fails in base 10: 'F' gives 15, which is not below 10, so the result is -1.
  return value < base ? value : -1;
}

// At most 8 digits, so the value fits in 32 bits in either base.
bool ParseDigits(std::string_view digits, int base, uint32_t* value) {
  if (digits.empty()) return false;
  uint32_t result = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return false;
    result = result * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  *value = result;
  return true;
}

}  // namespace

HelpNumber ReadHelpNumber(std::string_view* text, uint32_t* value) noexcept {
  std::string_view rest = *text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  size_t end = rest.find(' ');
  if (end == std::string_view::npos) end = rest.size();
  // Only the value is cut, while the text skips the whole word: "1234567890" reads as 12345678 and
  // its "90" is dropped.
  std::string_view word = rest.substr(0, std::min(end, kMaxNumberWord));
  *text = rest.substr(end);
  if (word.empty()) return HelpNumber::Missing;

  bool ok = false;
  if (word.front() == '$') {
    // A lone "$" leaves no digits and is Invalid.
    ok = ParseDigits(word.substr(1), 16, value);
  } else if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    ok = ParseDigits(word.substr(2), 16, value);
  } else if (word.back() == 'H' || word.back() == 'h') {
    // Tested after the prefixes, so "10H" is 16 but "0x1H" fails on its H.
    ok = ParseDigits(word.substr(0, word.size() - 1), 16, value);
  } else {
    ok = ParseDigits(word, 10, value);
  }
  return ok ? HelpNumber::Ok : HelpNumber::Invalid;
}

}  // namespace kalmo
