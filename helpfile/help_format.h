// The compiled help file (KALMO.HLP, KALSET.HLP): its header, the three arrays indexed by topic
// number, and the nibble coding of the topic texts. Shared by the compiler and the reader.
//
// Byte layout, all numbers little-endian; H is the highest topic number, N the name size:
//   0              28 bytes  header:
//                    0  4  format tag "TPH2"
//                    4  2  H
//                    6  2  largest code count of any topic (end code included) + 64
//                    8  2  number of topics in the index (the first entries of the topic order)
//                   10  1  N: longest topic name + 1
//                   11  1  width of the help window, frame included
//                   12 16  character table: the 16 codes chosen by frequency; the first 15
//                          have one-nibble codes
//   28             N x H   names: slot t - 1 holds topic t's name as a length byte and its
//                          characters; all zero for a topic without a name (or without a text)
//   28 + N x H     6 x H   index: entry t - 1 is the file offset of topic t's text (32 bits,
//                          0xFFFFFFFF: no such topic) and its length in bytes (16 bits, 0xFFFF)
//   28 + N x H +   2 x H   topic order: a permutation of 1..H whose first entries are the index
//        6 x H
//   28 + H x (N+8)         the topic texts, in the order of the topics in the source
//
// A topic text is a sequence of codes (helpfile/help_content.h) ended by code 0, packed into
// nibbles, the low half of each byte first: a code equal to entry k (0..14) of the character
// table (the first that matches) is the one nibble k; any other code is the three nibbles 15,
// its low half, its high half. The two codes after a cross-reference code 4 are the target
// number's bytes, whatever their values (a 0 among them does not end the topic). Each topic
// starts on a new byte; a last nibble in a low half leaves the high half 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kalmo {

inline constexpr uint32_t kHelpHeaderSize = 28;
inline constexpr uint32_t kHelpIndexEntrySize = 6;
inline constexpr uint32_t kNoHelpTopicOffset = 0xFFFFFFFF;
inline constexpr uint16_t kNoHelpTopicLength = 0xFFFF;
inline constexpr uint16_t kHelpBufferSlack = 64;  // added to the largest code count
inline constexpr int kDefaultHelpWidth = 40;

using HelpCharacterTable = std::array<uint8_t, 16>;

struct HelpFileHeader {
  uint16_t highestTopic = 0;
  uint16_t biggestTopic = 0;
  uint16_t indexCount = 0;
  uint8_t nameSize = 0;
  uint8_t width = kDefaultHelpWidth;
  HelpCharacterTable table{};
};

using HelpHeaderBytes = std::array<uint8_t, kHelpHeaderSize>;
HelpHeaderBytes EncodeHelpHeader(const HelpFileHeader& header) noexcept;
// False when the bytes are fewer than 28 or do not start with the format tag.
bool DecodeHelpHeader(std::span<const uint8_t> bytes, HelpFileHeader* header) noexcept;

// File offset of the first topic text: 28 + H x (N + 8).
uint32_t HelpTextStart(const HelpFileHeader& header) noexcept;

struct HelpIndexSlot {
  uint32_t offset = kNoHelpTopicOffset;
  uint16_t length = kNoHelpTopicLength;
};

void PutWord(uint8_t* at, uint16_t value) noexcept;
void PutLong(uint8_t* at, uint32_t value) noexcept;
uint16_t GetWord(const uint8_t* at) noexcept;
uint32_t GetLong(const uint8_t* at) noexcept;

// Packs codes into nibbles. Whole bytes are appended to the sink as soon as both halves are
// known; EndTopic() flushes a pending low half (high half 0) so that the next topic starts on
// a new byte, and gives the number of bytes the topic took.
class NibbleWriter {
 public:
  NibbleWriter(const HelpCharacterTable& table, std::vector<uint8_t>* sink);

  void Put(uint8_t code);
  uint32_t EndTopic();

 private:
  void PutNibble(uint8_t nibble);

  std::array<int8_t, 256> nibbleOf_;  // the one-nibble code of each code, -1 for none
  std::vector<uint8_t>* sink_;
  bool halfPending_ = false;
  uint8_t low_ = 0;
  uint32_t topicBytes_ = 0;
};

enum class TopicDecode : uint8_t {
  Ok,           // the end code stands in the last byte, followed at most by a zero half
  Unfinished,   // the bytes end before the end code (or inside a code)
  TrailingData, // more bytes (or a non-zero half) follow the end code
};
// Decodes one topic text into its codes, the end code left out.
TopicDecode DecodeTopicText(std::span<const uint8_t> bytes, const HelpCharacterTable& table,
                            std::vector<uint8_t>* codes);

}  // namespace kalmo
