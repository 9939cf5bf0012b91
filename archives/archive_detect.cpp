// Detection of the archive kind and of the first header.
#include "archives/archive_detect.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "archives/archive_walk.h"

namespace kalmo {

namespace {

constexpr uint32_t kFirstBlock = 2048;
// Together with kOverlap this makes 2048, so a refill exactly fits the buffer sized for the first
// block.
constexpr uint32_t kNextBlock = 2038;
constexpr uint32_t kOverlap = 10;
constexpr uint64_t kSearchWhileBelow = 31000;
constexpr uint64_t kIgnoredArjOffset = 1242;
// The largest offset stands for "not found", so a missing signature loses every "<" comparison in
// SearchBlock.
constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kSqzArchiveHeader = 8;

// True when the reader of kind gives an entry for a header at position (ZOO: for an archive
// whose base is there).
bool HeaderReadsAt(ArchiveBytes& bytes, ArchiveKind kind, uint64_t position) {
  // A throwaway walk: the trial read changes flags and position here only, and the real walk later
  // starts fresh at the same header. ReaderOf must know the kind, since its result is called
  // unchecked.
  WalkState walk;
  walk.bytes = &bytes;
  walk.position = position;
  walk.zooBase = position;
  ArchiveEntry entry;
  return ReaderOf(kind)(walk, &entry);
}

// Archives recognised by their first bytes.
ArchiveKind KindAtStart(std::string_view b) {
  if (b.size() >= 2 && b[0] == 26) {
    const uint8_t method = static_cast<uint8_t>(b[1]);
    // Method 0, the end mark, is left out, so an archive that starts with it is not taken for
    // ARC/PAK. 'H' (72) and 'S' (83) lie outside these methods, so HYP can still be told apart
    // below.
    if ((method >= 1 && method <= 20) || method == 30 || method == 31) return ArchiveKind::ArcPak;
    if (b.size() >= 3 && (b[1] == 'H' || b[1] == 'S') && (b[2] == 'P' || b[2] == 'T')) return ArchiveKind::Hyp;
  }
  if (b.starts_with("ZOO")) return ArchiveKind::Zoo;
  return ArchiveKind::None;
}

// The search of one block whose first byte lies at file offset base.
DetectedArchive SearchBlock(ArchiveBytes& bytes, std::string_view block, uint64_t base, bool firstBlock) {
  auto find = [&](std::string_view signature) -> uint64_t {
    const size_t at = block.find(signature);
    return at == std::string_view::npos ? kNone : base + at;
  };
  const uint64_t lh = find("-lh");
  const uint64_t lz = find("-lz");
  uint64_t arj = find(std::string_view("\x60\xEA", 2));
  const uint64_t zip = find(std::string_view("PK\x03\x04", 4));
  const uint64_t zoo = find("ZOO");
  const uint64_t sqz = find("HLSQZ");
  if (firstBlock && arj == kIgnoredArjOffset) arj = kNone;

  DetectedArchive found{ArchiveKind::None, kNone};
  // The method text sits 2 bytes into an LZH header, so a match at offset 2 means a header at 0.
  // The test for at least 2 keeps the subtraction from wrapping.
  if (lh != kNone && lh >= 2 && HeaderReadsAt(bytes, ArchiveKind::Lzh, lh - 2)) found = {ArchiveKind::Lzh, lh - 2};
  if (lz != kNone && lz >= 2 && lz - 2 < found.firstHeader) found = {ArchiveKind::Lzh, lz - 2};
  const struct {
    uint64_t at;
    ArchiveKind kind;
  } checked[] = {{arj, ArchiveKind::Arj}, {zip, ArchiveKind::Zip}, {zoo, ArchiveKind::Zoo}};
  for (const auto& c : checked) {
    // The position is compared first, so a reader runs only for a candidate that would win; on a
    // tie the earlier find stays.
    if (c.at < found.firstHeader && HeaderReadsAt(bytes, c.kind, c.at)) found = {c.kind, c.at};
  }
  // Compared by where the signature starts, but the walk begins at the first block behind the
  // archive header: a signature at 100 gives 108.
  if (sqz < found.firstHeader) found = {ArchiveKind::Sqz, sqz + kSqzArchiveHeader};
  return found;
}

}  // namespace

DetectedArchive DetectArchive(ArchiveBytes& bytes) {
  std::vector<uint8_t> block(kFirstBlock);
  uint32_t got = bytes.ReadAt(0, block.data(), kFirstBlock);
  std::string_view view(reinterpret_cast<const char*>(block.data()), got);
  const ArchiveKind atStart = KindAtStart(view);
  if (atStart != ArchiveKind::None) return {atStart, 0};

  uint64_t read = got;
  uint64_t base = 0;
  bool firstBlock = true;
  for (;;) {
    DetectedArchive found = SearchBlock(bytes, view, base, firstBlock);
    if (found.kind != ArchiveKind::None) return found;
    // A short read ends the search, and for the first block this also keeps view.size() - kOverlap
    // from wrapping. In a file of 3000 bytes the reads give 2048, 952 and 0, and the third pass is
    // the last.
    if (read >= kSearchWhileBelow || got < kOverlap) return {};
    // The last 10 bytes of this block stay in front of the next 2038.
    const size_t keep = view.size() - kOverlap;
    std::copy(block.begin() + static_cast<std::ptrdiff_t>(keep), block.begin() + static_cast<std::ptrdiff_t>(view.size()),
              block.begin());
    got = bytes.ReadAt(read, block.data() + kOverlap, kNextBlock);
    // Must be taken before read grows: the block now starts with the 10 kept bytes, so after the
    // first block base is 2048 - 10 = 2038.
    base = read - kOverlap;
    read += got;
    view = std::string_view(reinterpret_cast<const char*>(block.data()), kOverlap + got);
    firstBlock = false;
  }
}

}  // namespace kalmo
