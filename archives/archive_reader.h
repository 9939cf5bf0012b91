// The archive reader: opens an archive of any of the seven kinds kalmo reads itself (LZH/LZS,
// ARJ, ZIP, ARC/PAK, HYP, ZOO, SQZ), also inside a self-extracting program, and walks its
// headers entry by entry without running an archiver. One archive is open at a time per
// reader; the reader keeps the packed and unpacked totals of the file entries it read.
//
// Every reader stops quietly at a header that fails its checks, a length that points past the
// end, a name longer than its field, a header that points back to itself or earlier, a size
// field of 2 GB or more and a truncated file; the entries read until then stand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "archives/archive_bytes.h"
#include "archives/archive_entry.h"
#include "archives/archive_walk.h"

namespace kalmo {

// OpenArchive's result for a file that is no archive it knows.
inline constexpr uint16_t kNotAnArchive = 200;

class ArchiveReader {
 public:
  // Opens the file read-only and recognises it.
  //   0    recognised: ArchiveKindOf() is set and the walk starts at the first header
  //   200  not an archive (the file is closed again)
  //   other: the DOS error of the open
  uint16_t OpenArchive(std::string_view dosPath);
  // The same for an archive held in memory (0 or 200).
  uint16_t OpenArchiveBytes(std::string bytes);

  // The next entry of the walk: false at the end of the archive or at the first
  // inconsistency (the entry is then unspecified). Every field of *entry is set.
  bool ReadNextEntry(ArchiveEntry* entry);
  void CloseArchive();

  // What the last OpenArchive found (None before any, or when it was no archive).
  ArchiveKind ArchiveKindOf() const { return kind_; }
  uint64_t FirstHeaderOffset() const { return firstHeader_; }
  // Packed and unpacked bytes of the file entries read since the open.
  uint64_t PackedTotal() const { return packedTotal_; }
  uint64_t UnpackedTotal() const { return unpackedTotal_; }

 private:
  uint16_t Recognise();

  std::unique_ptr<FileArchiveBytes> file_;
  std::unique_ptr<MemoryArchiveBytes> memory_;
  ArchiveBytes* bytes_ = nullptr;
  WalkState walk_;
  ArchiveKind kind_ = ArchiveKind::None;
  uint64_t firstHeader_ = 0;
  uint64_t packedTotal_ = 0;
  uint64_t unpackedTotal_ = 0;
};

}  // namespace kalmo
