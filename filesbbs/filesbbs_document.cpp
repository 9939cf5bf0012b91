// The files.bbs line store: the line records, their texts and the counts kept beside them.
#include "filesbbs/filesbbs_document.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filesbbs/line_grammar.h"
#include "platform/memory_size.h"

namespace kalmo {

namespace {

// Room a changed text gets beyond its length, so that typing into a line does not need a new
// place at every character.
constexpr size_t kSpareRoom = 16;
// Compacting starts once this much of the text blocks lies unused (and more than half).
constexpr size_t kWasteWorthCompacting = size_t{1} << 20;
// Lines are numbered in 32 bits, and LineCount() + 1 must still be a line number that the
// screens can count with in an int.
constexpr uint32_t kMostLines = INT32_MAX - 1;

size_t DefaultMemoryLimit() {
  static const size_t limit = [] {
    const uint64_t usable = platform::UsableMemoryBytes();
    // Without any figure from the system, a limit that no files.bbs reaches.
    if (usable == 0) return size_t{1} << 34;
    return static_cast<size_t>(std::min<uint64_t>(usable / 2, SIZE_MAX));
  }();
  return limit;
}

}  // namespace

FilesBbsDocument::FilesBbsDocument() : lineLimit_(kMostLines), memoryLimit_(DefaultMemoryLimit()) {}

void FilesBbsDocument::SetLineLimit(uint32_t lines) { lineLimit_ = std::min<uint32_t>(lines, kMostLines); }

void FilesBbsDocument::ResetDocument() {
  EndLoad();
  lines_.Clear();
  texts_.Clear();
  taggedCount_ = 0;
  CurrentLine = 0;
  Modified = false;
}

std::string_view FilesBbsDocument::GetText(uint32_t line) const {
  if (!IsLine(line)) return {};
  const FilesBbsLine& record = Record(line);
  return std::string_view(record.text, record.length);
}

void FilesBbsDocument::Store(FilesBbsLine& record, std::string_view text, size_t spare) {
  text = text.substr(0, kMaxLineLength);
  if (text.size() > record.room) {
    const size_t room = std::min(kMaxLineLength, text.size() + spare);
    char* place = texts_.Take(room);
    // The old place stays as it is until the blocks are compacted, so text may still be a
    // view of it.
    std::memcpy(place, text.data(), text.size());
    texts_.GiveUp(record.room);
    record.text = place;
    record.room = static_cast<uint8_t>(room);
  } else if (!text.empty()) {
    std::memmove(record.text, text.data(), text.size());
  }
  record.length = static_cast<uint8_t>(text.size());
}

void FilesBbsDocument::SetText(uint32_t line, std::string_view text) {
  if (IsLine(line)) Store(Record(line), text, kSpareRoom);
}

bool FilesBbsDocument::IsTagged(uint32_t line) const { return IsLine(line) && Record(line).tagged; }

void FilesBbsDocument::SetTagged(uint32_t line, bool tagged) {
  if (!IsLine(line)) return;
  FilesBbsLine& record = Record(line);
  if (record.tagged == tagged) return;
  record.tagged = tagged;
  if (tagged) {
    ++taggedCount_;
  } else {
    --taggedCount_;
  }
}

std::string FilesBbsDocument::LineFileName(uint32_t line) const { return kalmo::LineFileName(GetText(line)); }

bool FilesBbsDocument::HasRoomFor(uint64_t count) const {
  if (LineCount() > lineLimit_ || count > lineLimit_ - LineCount()) return false;
  // The table may have to grow for the first of them; each needs its record and a text.
  const uint64_t table = std::max<uint64_t>(lines_.BytesAfterInsertion(),
                                            lines_.BytesHeld() + count * sizeof(FilesBbsLine));
  return table + texts_.BytesAfterTaking(count * kMaxLineLength) <= memoryLimit_;
}

bool FilesBbsDocument::InsertLine(uint32_t at) {
  if (at < 1 || at > LineCount() + 1 || IsFull()) return false;
  lines_.Insert(at - 1, FilesBbsLine{});
  Modified = true;
  return true;
}

void FilesBbsDocument::Forget(FilesBbsLine& record) {
  texts_.GiveUp(record.room);
  if (record.tagged) --taggedCount_;
  record = FilesBbsLine{};
}

bool FilesBbsDocument::DeleteLine(uint32_t at) {
  if (!IsLine(at)) return false;
  if (LineCount() == 1) {
    Forget(Record(1));
  } else {
    Forget(Record(at));
    lines_.Erase(at - 1);
  }
  Modified = true;
  return true;
}

bool FilesBbsDocument::AppendLine(std::string_view text) {
  if (IsFull()) return false;
  FilesBbsLine record;
  Store(record, text, 0);
  lines_.Append(record);
  return true;
}

char* FilesBbsDocument::BeginLoad(size_t size) {
  loadBlock_ = size > 0 ? texts_.Take(size) : nullptr;
  loadBlockSize_ = size;
  loadBytesPlaced_ = 0;
  return loadBlock_;
}

bool FilesBbsDocument::PlaceLoadedLine(size_t offset, size_t length) {
  if (length > kMaxLineLength || offset > loadBlockSize_ || length > loadBlockSize_ - offset) return false;
  // The text is held already: only the record may take more.
  if (LineCount() >= lineLimit_ || lines_.BytesAfterInsertion() + texts_.BytesHeld() > memoryLimit_) return false;
  FilesBbsLine record;
  if (length > 0) {
    record.text = loadBlock_ + offset;
    record.length = static_cast<uint8_t>(length);
    record.room = record.length;
  }
  lines_.Append(record);
  loadBytesPlaced_ += length;
  return true;
}

void FilesBbsDocument::EndLoad() {
  texts_.GiveUp(loadBlockSize_ - loadBytesPlaced_);
  loadBlock_ = nullptr;
  loadBlockSize_ = 0;
  loadBytesPlaced_ = 0;
}

bool FilesBbsDocument::ExtendTo(uint32_t count) {
  if (count <= LineCount()) return true;
  if (!HasRoomFor(count - LineCount())) return false;
  while (LineCount() < count) lines_.Insert(LineCount(), FilesBbsLine{});
  return true;
}

void FilesBbsDocument::TruncateTo(uint32_t count) {
  for (uint32_t line = count + 1; line <= LineCount(); ++line) Forget(Record(line));
  lines_.Truncate(count);
}

uint32_t FilesBbsDocument::GatherTaggedAt(uint32_t at) {
  if (taggedCount_ == 0 || at < 1 || at > LineCount() + 1) return 0;
  FilesBbsLine* records = lines_.Contiguous();
  const auto tagged = [](const FilesBbsLine& record) { return record.tagged; };
  // Above the target the tagged lines go to the end of their part, below it to the start.
  FilesBbsLine* target = records + (at - 1);
  FilesBbsLine* first = std::stable_partition(records, target, [&](const FilesBbsLine& r) { return !tagged(r); });
  FilesBbsLine* last = std::stable_partition(target, records + LineCount(), tagged);
  for (FilesBbsLine* record = first; record != last; ++record) record->tagged = false;
  taggedCount_ = 0;
  Modified = true;
  return static_cast<uint32_t>(first - records) + 1;
}

bool FilesBbsDocument::SortTexts(uint32_t first, uint32_t last) {
  if (!IsLine(first) || !IsLine(last) || first >= last) return false;
  FilesBbsLine* begin = lines_.Contiguous() + (first - 1);
  FilesBbsLine* end = begin + (last - first + 1);
  const auto textOf = [](const FilesBbsLine& record) { return std::string_view(record.text, record.length); };
  const auto byText = [&](const FilesBbsLine& a, const FilesBbsLine& b) { return textOf(a) < textOf(b); };
  if (std::is_sorted(begin, end, byText)) return false;
  // The texts move with their records; the tags are put back on the lines they were on.
  std::vector<bool> tags;
  tags.reserve(static_cast<size_t>(end - begin));
  for (const FilesBbsLine* record = begin; record != end; ++record) tags.push_back(record->tagged);
  std::sort(begin, end, byText);
  for (size_t i = 0; i < tags.size(); ++i) begin[i].tagged = tags[i];
  Modified = true;
  return true;
}

void FilesBbsDocument::NormalizeFileLines() {
  for (uint32_t line = 1; line <= LineCount(); ++line) {
    const std::string_view text = GetText(line);
    if (IsFileLine(text)) SetText(line, StandardFileLine(text));
  }
}

bool FilesBbsDocument::CompactText() {
  const size_t unused = texts_.BytesUnused();
  if (unused < kWasteWorthCompacting || unused <= texts_.BytesHeld() / 2) return false;
  TextBlocks compact;
  compact.ReserveNext(texts_.BytesHeld() - unused);
  for (uint32_t line = 1; line <= LineCount(); ++line) {
    FilesBbsLine& record = Record(line);
    if (record.length == 0) {
      record.text = nullptr;
      record.room = 0;
      continue;
    }
    char* place = compact.Take(record.length);
    std::memcpy(place, record.text, record.length);
    record.text = place;
    record.room = record.length;
  }
  texts_.Swap(compact);
  return true;
}

}  // namespace kalmo
