// The document's line records in their order, held in one array with a gap at the place of
// the last insertion or deletion: an insertion or deletion moves only the records between the
// gap's old place and its new one, so that a command going through the document line by line,
// inserting or deleting as it goes, moves each record about once instead of the whole table
// at every line. Reading a record is an index and one comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalmo {

// One line of the document: where its text is, and its tag mark. A line without text has no
// place (text is nullptr).
struct FilesBbsLine {
  char* text = nullptr;  // length characters, in the document's text blocks
  uint8_t length = 0;    // at most 150
  uint8_t room = 0;      // characters its place holds: a longer text needs a new place
  bool tagged = false;   // tag mark of the operator and of the tagging commands
};

class LineTable {
 public:
  uint32_t Size() const { return static_cast<uint32_t>(records_.size() - GapSize()); }
  // Record index (0-based, below Size()).
  FilesBbsLine& operator[](uint32_t index) { return records_[Slot(index)]; }
  const FilesBbsLine& operator[](uint32_t index) const { return records_[Slot(index)]; }

  // Puts a record before index (0..Size()).
  void Insert(uint32_t index, const FilesBbsLine& line);
  // Puts a record after the last one (as a load does, line after line).
  void Append(const FilesBbsLine& line) {
    if (gapStart_ == Size() && GapSize() > 0) {
      records_[gapStart_++] = line;
    } else {
      Insert(Size(), line);
    }
  }
  void Erase(uint32_t index);
  // Drops the records from index size on (nothing when size is not below Size()).
  void Truncate(uint32_t size);
  // Drops every record and gives the memory back.
  void Clear();
  // Room for this many records in all, so that as many insertions need no growing.
  void Reserve(size_t count);
  // The records as one array of Size() (the gap moves behind the last one), good until the
  // next insertion or deletion.
  FilesBbsLine* Contiguous();

  // Bytes of the array, and the bytes it would take after the next insertion.
  size_t BytesHeld() const { return records_.capacity() * sizeof(FilesBbsLine); }
  size_t BytesAfterInsertion() const;

 private:
  size_t GapSize() const { return gapEnd_ - gapStart_; }
  size_t Slot(uint32_t index) const { return index < gapStart_ ? index : index + GapSize(); }
  void MoveGapTo(size_t index);
  // The array with room for half as many records again (at least 64 more).
  size_t GrownCapacity() const;
  void Grow();
  void GrowTo(size_t capacity);

  std::vector<FilesBbsLine> records_;  // records_.size() is the capacity; the gap is unused
  size_t gapStart_ = 0;
  size_t gapEnd_ = 0;
};

}  // namespace kalmo
