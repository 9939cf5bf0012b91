// Recognising an archive and finding its first header, also inside a self-extracting program.
#pragma once

#include <cstdint>

#include "archives/archive_bytes.h"
#include "archives/archive_entry.h"

namespace kalmo {

struct DetectedArchive {
  ArchiveKind kind = ArchiveKind::None;
  uint64_t firstHeader = 0;
};

// The first 2048 bytes decide at once for ARC/PAK, HYP and ZOO archives that start at offset
// 0. Otherwise the bytes are searched, block by block, for the signatures of LZH ("-lh", and
// "-lz" without any further check), ARJ, ZIP, ZOO and SQZ; in each block the first occurrence
// of each signature is tried, a signature whose header passes its reader's checks counts, and
// the earliest counting position wins. The first block is 2048 bytes; while nothing is found
// and fewer than 31000 bytes have been read, the next 2038 bytes are read behind the last 10
// of the block before (a signature across the border is found), so the search reaches 32618
// bytes into the file. In the first block an ARJ id exactly at offset 1242 is ignored.
// Kind None: no archive.
DetectedArchive DetectArchive(ArchiveBytes& bytes);

}  // namespace kalmo
