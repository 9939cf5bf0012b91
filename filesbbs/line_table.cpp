// The gap array of line records.
#include "filesbbs/line_table.h"

#include <algorithm>

namespace kalmo {

// A record before the gap has its index as its slot; one behind it lies GapSize() slots further
// on. index must not exceed Size().
void LineTable::MoveGapTo(size_t index) {
  if (index < gapStart_) {
    // The records index..gapStart_ go to the end of the gap.
    std::copy_backward(records_.begin() + static_cast<ptrdiff_t>(index),
                       records_.begin() + static_cast<ptrdiff_t>(gapStart_),
                       records_.begin() + static_cast<ptrdiff_t>(gapEnd_));
    // This needs the old gapStart_, so it comes before the next line. With the gap at slots 10..14
    // and index 7, records 7..9 go to slots 12..14 and the gap becomes 7..11, still five wide.
    gapEnd_ -= gapStart_ - index;
    gapStart_ = index;
  } else if (index > gapStart_) {
    // The records after the gap, up to index, go to its start.
    const size_t count = index - gapStart_;
    std::copy(records_.begin() + static_cast<ptrdiff_t>(gapEnd_),
              records_.begin() + static_cast<ptrdiff_t>(gapEnd_ + count),
              records_.begin() + static_cast<ptrdiff_t>(gapStart_));
    gapStart_ += count;
    gapEnd_ += count;
  }
}

size_t LineTable::GrownCapacity() const {
  return records_.size() + std::max<size_t>(records_.size() / 2, 64);
}

size_t LineTable::BytesAfterInsertion() const {
  return GapSize() > 0 ? BytesHeld() : GrownCapacity() * sizeof(FilesBbsLine);
}

void LineTable::Grow() { GrowTo(GrownCapacity()); }

void LineTable::Reserve(size_t count) {
  if (count > records_.size()) GrowTo(count);
}

// The records behind the gap go to the end of the new array, so gapStart_ stays and only gapEnd_
// moves. capacity must not be below the present size.
void LineTable::GrowTo(size_t capacity) {
  std::vector<FilesBbsLine> grown(capacity);
  const size_t after = records_.size() - gapEnd_;
  std::copy(records_.begin(), records_.begin() + static_cast<ptrdiff_t>(gapStart_), grown.begin());
  std::copy(records_.end() - static_cast<ptrdiff_t>(after), records_.end(), grown.end() - static_cast<ptrdiff_t>(after));
  gapEnd_ = grown.size() - after;
  records_.swap(grown);
}

void LineTable::Insert(uint32_t index, const FilesBbsLine& line) {
  MoveGapTo(index);
  // Growing leaves gapStart_ at index, so the record still lands in its place.
  if (GapSize() == 0) Grow();
  records_[gapStart_++] = line;
}

// The gap takes in the record's slot. index must be below Size(), or gapEnd_ would pass the end of
// the array.
void LineTable::Erase(uint32_t index) {
  MoveGapTo(index);
  ++gapEnd_;
}

void LineTable::Truncate(uint32_t size) {
  if (size >= Size()) return;
  MoveGapTo(size);
  gapEnd_ = records_.size();
}

FilesBbsLine* LineTable::Contiguous() {
  MoveGapTo(Size());
  return records_.data();
}

void LineTable::Clear() {
  records_.clear();
  records_.shrink_to_fit();
  gapStart_ = 0;
  gapEnd_ = 0;
}

}  // namespace kalmo
