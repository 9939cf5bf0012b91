// Two tables the help compiler works out after reading the source: the character table (the
// 16 most frequent codes) and the topic order with the index at its start.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "helpfile/help_format.h"

namespace kalmo {

inline constexpr uint16_t kDefaultIndexKey = 0x7777;  // a topic without INDEX
inline constexpr uint16_t kNoIndexKey = 0xFFFF;       // NOINDEX

// Sixteen times the code with the highest remaining count (the lowest code on equal counts),
// whose count is then set to 0; with fewer than 16 counted codes the rest of the table is 0.
HelpCharacterTable ChooseCharacterTable(std::array<uint16_t, 256> counts) noexcept;

struct HelpTopicOrder {
  std::vector<uint16_t> order;  // a permutation of the topic numbers 1..H
  uint16_t indexCount = 0;      // the first entries that form the index
};

// names[t - 1] and keys[t - 1] belong to topic t (an empty name: no name). A shell sort with
// halving gaps and repeated passes: topic c moves in front of d when c has a name and d has
// none, or c's key is lower, or the keys are equal and c's name is lower with letters
// upper-cased. The index is the leading run of named topics whose key is not 0xFFFF.
HelpTopicOrder SortHelpTopics(const std::vector<std::string>& names,
                              const std::vector<uint16_t>& keys);

}  // namespace kalmo
