// Opening and checking a compiled help file, and reading its topics.
#include "helpfile/help_file.h"

#include <algorithm>

namespace kalmo {

// Gives out the topics of a compiled help file held on disk or in memory. Open and Load pick the
// source, and ReadAt hides the difference by looking at memory_. Both then run Check, which fills
// header_, names_, slots_ and order_ in turn and decodes each existing topic once as a trial.
// Later calls work from these arrays; TopicCodes reads and decodes the text anew each time, so it
// can still fail after an Ok if the file can no longer be read.
HelpFileStatus HelpFile::Open(std::string_view path) {
  memory_.reset();
  if (file_.Open(path, platform::OpenMode::Read) != platform::kDosOk) {
    return HelpFileStatus::CannotOpen;
  }
  uint32_t size = 0;
  if (file_.Size(&size) != platform::kDosOk) return HelpFileStatus::CannotOpen;
  return Check(size);
}

HelpFileStatus HelpFile::Load(std::vector<uint8_t> bytes) {
  file_.Close();
  // Offsets are 32 bits wide, so a larger buffer is treated as ending at the highest size they can
  // express.
  const uint32_t size = bytes.size() > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes.size());
  memory_ = std::move(bytes);
  return Check(size);
}

bool HelpFile::ReadAt(uint32_t offset, uint32_t count, std::vector<uint8_t>* bytes) {
  bytes->resize(count);
  if (memory_) {
    // Compared by subtraction, since offset + count could wrap in 32 bits; the first test keeps
    // the difference from going below 0.
    if (offset > memory_->size() || count > memory_->size() - offset) return false;
    std::copy_n(memory_->begin() + offset, count, bytes->begin());
    return true;
  }
  uint32_t got = 0;
  return file_.Seek(offset) == platform::kDosOk &&
         file_.Read(bytes->data(), count, &got) == platform::kDosOk && got == count;
}

// The header and the arrays must be whole and agree with each other; every topic text must lie
// after the arrays and inside the file and decode to exactly its stored length with an end
// code; the index must name existing topics.
HelpFileStatus HelpFile::Check(uint32_t fileSize) {
  names_.clear();
  slots_.clear();
  order_.clear();
  std::vector<uint8_t> bytes;
  if (!ReadAt(0, std::min<uint32_t>(fileSize, kHelpHeaderSize), &bytes) ||
      !DecodeHelpHeader(bytes, &header_)) {
    return HelpFileStatus::Broken;
  }
  const uint32_t topics = header_.highestTopic;
  const uint32_t nameSize = header_.nameSize;
  const uint32_t textStart = HelpTextStart(header_);
  if (topics == 0 || nameSize == 0 || header_.indexCount > topics || fileSize < textStart ||
      !ReadAt(kHelpHeaderSize, textStart - kHelpHeaderSize, &bytes)) {
    return HelpFileStatus::Broken;
  }

  // One pointer walks through all three arrays, so the loops must stay in file order and each must
  // step over its full entries.
  const uint8_t* at = bytes.data();
  names_.resize(topics);
  for (uint32_t t = 0; t < topics; ++t, at += nameSize) {
    if (at[0] >= nameSize) return HelpFileStatus::Broken;
    names_[t].assign(reinterpret_cast<const char*>(at + 1), at[0]);
  }
  slots_.resize(topics);
  for (uint32_t t = 0; t < topics; ++t, at += kHelpIndexEntrySize) {
    HelpIndexSlot& slot = slots_[t];
    slot.offset = GetLong(at);
    slot.length = GetWord(at + 4);
    if (slot.offset == kNoHelpTopicOffset) {
      if (!names_[t].empty()) return HelpFileStatus::Broken;
      continue;
    }
    // In a file of 1000 bytes a topic at 990 may have 10 bytes, not 11. The offset is tested first
    // so that the subtraction cannot wrap.
    if (slot.length == 0 || slot.length == kNoHelpTopicLength || slot.offset < textStart ||
        slot.offset > fileSize || slot.length > fileSize - slot.offset) {
      return HelpFileStatus::Broken;
    }
  }
  std::vector<bool> seen(topics + 1, false);
  order_.resize(topics);
  for (uint32_t i = 0; i < topics; ++i, at += 2) {
    const uint16_t topic = GetWord(at);
    // As many places as topics and no number twice: for three topics 2, 3, 1 passes and 2, 2, 1
    // does not.
    if (topic == 0 || topic > topics || seen[topic]) return HelpFileStatus::Broken;
    seen[topic] = true;
    order_[i] = topic;
  }
  for (uint32_t i = 0; i < header_.indexCount; ++i) {
    if (names_[order_[i] - 1u].empty()) return HelpFileStatus::Broken;
  }

  std::vector<uint8_t> codes;
  for (uint32_t t = 1; t <= topics; ++t) {
    if (!HasTopic(static_cast<uint16_t>(t))) continue;
    // Comes last because TopicCodes relies on the header and on slots already checked.
    if (!TopicCodes(static_cast<uint16_t>(t), &codes)) return HelpFileStatus::Broken;
  }
  return HelpFileStatus::Ok;
}

bool HelpFile::HasTopic(uint16_t topic) const {
  return topic >= 1 && topic <= slots_.size() && slots_[topic - 1u].offset != kNoHelpTopicOffset;
}

// A topic decodes when its bytes end exactly with its end code and it has no more codes than
// the header's buffer size allows.
bool HelpFile::TopicCodes(uint16_t topic, std::vector<uint8_t>* codes) {
  if (!HasTopic(topic)) return false;
  const HelpIndexSlot& slot = slots_[topic - 1u];
  std::vector<uint8_t> bytes;
  if (!ReadAt(slot.offset, slot.length, &bytes)) return false;
  if (DecodeTopicText(bytes, header_.table, codes) != TopicDecode::Ok) return false;
  // Strictly less, as codes lacks the end code, which needs a place too. When this test fails,
  // codes is already filled although false is returned.
  return codes->size() < header_.biggestTopic;
}

std::string HelpFile::TopicName(uint16_t topic) const {
  return topic >= 1 && topic <= names_.size() ? names_[topic - 1u] : std::string();
}

std::vector<toolkit::HelpIndexEntry> HelpFile::Index() const {
  std::vector<toolkit::HelpIndexEntry> entries;
  for (size_t i = 0; i < header_.indexCount && i < order_.size(); ++i) {
    entries.push_back(toolkit::HelpIndexEntry{order_[i], names_[order_[i] - 1u]});
  }
  return entries;
}

}  // namespace kalmo
