// The help compiler's number reader: the topic number of TOPIC, the width of WIDTH and the key
// of INDEX are a word of at most 8 characters, decimal, or hexadecimal written with a leading
// "$", a leading "0x" or a trailing "H" (either letter case).
#pragma once

#include <cstdint>
#include <string_view>

namespace kalmo {

enum class HelpNumber : uint8_t {
  Ok,       // *value holds the number
  Missing,  // no word: "<item> expected"
  Invalid,  // a word that is not a number: "Invalid <item> specified"
};

// Reads the word that starts *text after any blanks; a longer word is cut to 8 characters.
// *text is left at what follows the word.
HelpNumber ReadHelpNumber(std::string_view* text, uint32_t* value) noexcept;

}  // namespace kalmo
