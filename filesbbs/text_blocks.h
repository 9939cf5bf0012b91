// The characters of the document's lines, kept in blocks that never move: a text handed a
// place keeps it until the blocks are emptied, so a view of it stays good while other lines
// come and go. Loading makes one block the size of the file; later texts go into blocks of
// their own, an eighth of what is held (4 KB to 1 MB). A place given up is not used again --
// the document counts it and, when too much lies unused, copies its texts into new blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kalmo {

class TextBlocks {
 public:
  // A place for room characters (room at least 1), good until Clear().
  char* Take(size_t room);
  // The next block that is made holds at least this many characters.
  void ReserveNext(size_t characters) { reserveNext_ = characters; }
  // A place of room characters taken earlier is no longer used.
  void GiveUp(size_t room) { givenUp_ += room; }
  // Gives every block back.
  void Clear();
  void Swap(TextBlocks& other) noexcept;

  // Bytes of all the blocks, and the part of them that holds no text (given up, or not handed
  // out yet).
  size_t BytesHeld() const { return held_; }
  size_t BytesUnused() const { return givenUp_ + left_; }
  // What BytesHeld() would be after a Take(room).
  size_t BytesAfterTaking(size_t room) const { return room <= left_ ? held_ : held_ + NextBlockSize(room); }

 private:
  size_t NextBlockSize(size_t room) const;

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;  // the free part of the last block
  size_t left_ = 0;
  size_t held_ = 0;
  size_t givenUp_ = 0;
  size_t reserveNext_ = 0;
};

}  // namespace kalmo
