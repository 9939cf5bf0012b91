// The character table by frequency and the sorted topic order.
#include "helpfile/help_tables.h"

namespace kalmo {

namespace {

// Works out the character table and the topic order for the help compiler. The table comes from
// repeated searches for the highest count; the order comes from sorting topic numbers, not the
// names and keys themselves, which stay indexed by topic number - 1.
std::string AsciiUpper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

HelpCharacterTable ChooseCharacterTable(std::array<uint16_t, 256> counts) noexcept {
  HelpCharacterTable table{};
  for (uint8_t& entry : table) {
    size_t best = 0;
    for (size_t code = 1; code < counts.size(); ++code) {
      // The strict comparison keeps the lowest code on a tie, and leaves code 0 once no counts
      // remain.
      if (counts[code] > counts[best]) best = code;
    }
    entry = static_cast<uint8_t>(best);
    // counts is a copy, so clearing an entry does not touch the caller's figures.
    counts[best] = 0;
  }
  return table;
}

HelpTopicOrder SortHelpTopics(const std::vector<std::string>& names,
                              const std::vector<uint16_t>& keys) {
  const size_t count = names.size();
  std::vector<std::string> upper(count);
  for (size_t t = 0; t < count; ++t) upper[t] = AsciiUpper(names[t]);
  // Whether topic c (1-based) belongs in front of topic d.
  auto before = [&](uint16_t c, uint16_t d) {
    const size_t ci = c - 1u, di = d - 1u;
    if (names[ci].empty()) return false;
    if (names[di].empty()) return true;
    if (keys[ci] != keys[di]) return keys[ci] < keys[di];
    // Equal topics are not in front of each other, so they are not exchanged and the repeated
    // passes come to an end.
    return upper[ci] < upper[di];
  };

  HelpTopicOrder result;
  result.order.resize(count);
  for (size_t i = 0; i < count; ++i) result.order[i] = static_cast<uint16_t>(i + 1);
  size_t gap = count;
  while (gap > 1) {
    // Ten topics use gaps 5, 2 and 1; the passes at gap 1 repeat until no neighbours are out of
    // order, which completes the sort.
    gap /= 2;
    bool exchanged = true;
    while (exchanged) {
      exchanged = false;
      for (size_t b = 0; b + gap < count; ++b) {
        if (before(result.order[b + gap], result.order[b])) {
          std::swap(result.order[b + gap], result.order[b]);
          exchanged = true;
        }
      }
    }
  }
  for (uint16_t topic : result.order) {
    // Keys 5, 0x7777 and 0xFFFF on named topics give an index of 2.
    if (names[topic - 1u].empty() || keys[topic - 1u] == kNoIndexKey) break;
    ++result.indexCount;
  }
  return result;
}

}  // namespace kalmo
