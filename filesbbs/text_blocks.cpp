// Blocks of line texts.
#include "filesbbs/text_blocks.h"

#include <algorithm>
#include <utility>

namespace kalmo {

namespace {

constexpr size_t kSmallestBlock = 4096;
constexpr size_t kLargestBlock = size_t{1} << 20;

}  // namespace

// An eighth of what is held, between the two limits: 4096 at first, 10000 with 80000 held, 1 MiB
// from 8 MiB on. A larger room or reservation wins.
size_t TextBlocks::NextBlockSize(size_t room) const {
  return std::max({room, reserveNext_, std::clamp(held_ / 8, kSmallestBlock, kLargestBlock)});
}

char* TextBlocks::Take(size_t room) {
  if (room > left_) {
    // What is left of the last block is too small: it stays unused.
    givenUp_ += left_;
    const size_t size = NextBlockSize(room);
    reserveNext_ = 0;
    // Adding a block does not move the older ones, so places given out earlier stay valid. The new
    // characters are uninitialised.
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
    held_ += size;
  }
  char* place = next_;
  next_ += room;
  left_ -= room;
  return place;
}

// Every place Take gave out dangles after this.
void TextBlocks::Clear() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  next_ = nullptr;
  left_ = 0;
  held_ = 0;
  givenUp_ = 0;
  reserveNext_ = 0;
}

// Places stay valid, but their blocks now belong to the other object.
void TextBlocks::Swap(TextBlocks& other) noexcept {
  std::swap(blocks_, other.blocks_);
  std::swap(next_, other.next_);
  std::swap(left_, other.left_);
  std::swap(held_, other.held_);
  std::swap(givenUp_, other.givenUp_);
  std::swap(reserveNext_, other.reserveNext_);
}

}  // namespace kalmo
