// The compiled help file's header, number fields and nibble coding.
#include "helpfile/help_format.h"

#include <algorithm>
#include <cstring>

#include "helpfile/help_content.h"

namespace kalmo {

namespace {

// Turns help headers and topic codes into file bytes and back. When writing, a NibbleWriter built
// from the character table takes codes one by one through Put, and EndTopic closes each topic on a
// byte boundary. When reading, DecodeTopicText pulls codes through NextCode, which draws nibbles
// from a NibbleReader. Both directions need the same table, since a one-nibble code is only a
// position in it.
constexpr char kTag[4] = {'T', 'P', 'H', '2'};
constexpr int kOneNibbleCodes = 15;
constexpr uint8_t kEscapeNibble = 15;

// Reads the nibbles of a byte span, low half first.
class NibbleReader {
 public:
  explicit NibbleReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Next(uint8_t* nibble) {
    // at_ counts nibbles, not bytes: 3 bytes give positions 0 to 5, and position 5 is the high
    // half of byte 2.
    if (at_ >= bytes_.size() * 2) return false;
    const uint8_t byte = bytes_[at_ / 2];
    *nibble = (at_ % 2 == 0) ? (byte & 0x0F) : (byte >> 4);
    ++at_;
    return true;
  }
  size_t Left() const { return bytes_.size() * 2 - at_; }
  // True when what is left is at most one zero high half.
  bool OnlyPaddingLeft() {
    // A single nibble left is the high half of the last byte; testing it also consumes it.
    if (Left() == 0) return true;
    uint8_t nibble = 0;
    return Left() == 1 && Next(&nibble) && nibble == 0;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// Gives one whole code, or false when the nibbles run out, even in the middle of an escape.
// Nibbles 15, 1, 4 give 0x41; a first nibble of 0 to 14 is looked up in the table, so entry 15 is
// not reached here.
bool NextCode(NibbleReader& reader, const HelpCharacterTable& table, uint8_t* code) {
  uint8_t first = 0;
  if (!reader.Next(&first)) return false;
  if (first != kEscapeNibble) {
    *code = table[first];
    return true;
  }
  uint8_t low = 0, high = 0;
  if (!reader.Next(&low) || !reader.Next(&high)) return false;
  *code = static_cast<uint8_t>(low | high << 4);
  return true;
}

}  // namespace

void PutWord(uint8_t* at, uint16_t value) noexcept {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void PutLong(uint8_t* at, uint32_t value) noexcept {
  PutWord(at, static_cast<uint16_t>(value));
  PutWord(at + 2, static_cast<uint16_t>(value >> 16));
}

uint16_t GetWord(const uint8_t* at) noexcept { return static_cast<uint16_t>(at[0] | at[1] << 8); }

uint32_t GetLong(const uint8_t* at) noexcept {
  return GetWord(at) | static_cast<uint32_t>(GetWord(at + 2)) << 16;
}

HelpHeaderBytes EncodeHelpHeader(const HelpFileHeader& header) noexcept {
  HelpHeaderBytes bytes{};
  std::memcpy(bytes.data(), kTag, sizeof kTag);
  PutWord(&bytes[4], header.highestTopic);
  PutWord(&bytes[6], header.biggestTopic);
  PutWord(&bytes[8], header.indexCount);
  bytes[10] = header.nameSize;
  bytes[11] = header.width;
  std::copy(header.table.begin(), header.table.end(), bytes.begin() + 12);
  return bytes;
}

bool DecodeHelpHeader(std::span<const uint8_t> bytes, HelpFileHeader* header) noexcept {
  // The size test must come first, as memcmp and the fixed offsets below rely on 28 bytes. On
  // false the caller's header is left untouched.
  if (bytes.size() < kHelpHeaderSize || std::memcmp(bytes.data(), kTag, sizeof kTag) != 0) {
    return false;
  }
  header->highestTopic = GetWord(&bytes[4]);
  header->biggestTopic = GetWord(&bytes[6]);
  header->indexCount = GetWord(&bytes[8]);
  header->nameSize = bytes[10];
  header->width = bytes[11];
  std::copy(bytes.begin() + 12, bytes.begin() + 28, header->table.begin());
  return true;
}

uint32_t HelpTextStart(const HelpFileHeader& header) noexcept {
  // The 8 is 6 index bytes plus 2 order bytes per topic: H = 100 and N = 20 give 28 + 100 x 28 =
  // 2828.
  return kHelpHeaderSize + static_cast<uint32_t>(header.highestTopic) * (header.nameSize + 8u);
}

NibbleWriter::NibbleWriter(const HelpCharacterTable& table, std::vector<uint8_t>* sink)
    : sink_(sink) {
  nibbleOf_.fill(-1);
  // Downwards, so that the first entry holding a code gives its nibble.
  for (int k = kOneNibbleCodes - 1; k >= 0; --k) {
    // Repeated entries, such as the zeros that fill up a table, thus end with the lowest position.
    // Entry 15 is left out because nibble 15 announces an escape.
    nibbleOf_[table[static_cast<size_t>(k)]] = static_cast<int8_t>(k);
  }
}

void NibbleWriter::Put(uint8_t code) {
  const int8_t nibble = nibbleOf_[code];
  if (nibble >= 0) {
    PutNibble(static_cast<uint8_t>(nibble));
    return;
  }
  PutNibble(kEscapeNibble);
  PutNibble(code & 0x0F);
  PutNibble(code >> 4);
}

void NibbleWriter::PutNibble(uint8_t nibble) {
  if (!halfPending_) {
    low_ = nibble;
    halfPending_ = true;
    return;
  }
  sink_->push_back(static_cast<uint8_t>(low_ | nibble << 4));
  ++topicBytes_;
  halfPending_ = false;
}

uint32_t NibbleWriter::EndTopic() {
  // A topic of 5 nibbles gets a zero sixth and counts 3 bytes. Without this its last nibble would
  // share a byte with the next topic.
  if (halfPending_) PutNibble(0);
  const uint32_t bytes = topicBytes_;
  topicBytes_ = 0;
  return bytes;
}

TopicDecode DecodeTopicText(std::span<const uint8_t> bytes, const HelpCharacterTable& table,
                            std::vector<uint8_t>* codes) {
  codes->clear();
  NibbleReader reader(bytes);
  uint8_t code = 0;
  while (NextCode(reader, table, &code)) {
    // Tested only where a code starts: the target bytes are read further down, so target 256
    // (bytes 0, 1) does not end the topic.
    if (code == toolkit::kHelpEnd) {
      return reader.OnlyPaddingLeft() ? TopicDecode::Ok : TopicDecode::TrailingData;
    }
    codes->push_back(code);
    if (code == toolkit::kHelpCrossRef) {
      uint8_t low = 0, high = 0;
      // Running out inside a target number leaves the loop for Unfinished; codes then keeps what
      // was decoded so far.
      if (!NextCode(reader, table, &low) || !NextCode(reader, table, &high)) break;
      codes->push_back(low);
      codes->push_back(high);
    }
  }
  return TopicDecode::Unfinished;
}

}  // namespace kalmo
