// The central directory of a ZIP archive: where the listing comes from when the local headers
// cannot be walked, that is when a member's sizes are not in its local header (general-purpose
// flag bit 3, "sizes in a data descriptor after the data", as zip writes to a pipe and as Java
// and many web servers write) or are 0xFFFFFFFF (ZIP64, the sizes are elsewhere).
//
// The directory is found from the end-of-central-directory record at the end of the file (after
// it only the archive comment, at most 65535 bytes) or, when a ZIP64 locator stands right
// before that record, from the ZIP64 end record the locator points to. A program stub in front of the archive (a self-extractor)
// shifts every offset the records hold; the shift is where the directory really starts minus
// the offset the record gives for it.
#pragma once

#include <cstdint>

#include "archives/archive_bytes.h"
#include "archives/archive_entry.h"

namespace kalmo {

struct ZipCentralDirectory {
  uint64_t start = 0;  // file offset of the first central header
  uint64_t end = 0;    // file offset just past the last one
  uint64_t shift = 0;  // added to an offset the records hold to get the file offset
};

// Finds the central directory; false when there is no end record or it points outside the file.
bool FindZipCentralDirectory(ArchiveBytes& bytes, ZipCentralDirectory* found);

// One central header at position (within the directory): the entry (name and path, sizes, the
// stamp; the ZIP64 extra field gives the sizes a header holds as 0xFFFFFFFF), the file offset of
// the member's local header, and where the next central header starts. False when no whole
// central header is there or its sizes are 2^63 or more.
bool ReadZipCentralHeader(ArchiveBytes& bytes, const ZipCentralDirectory& directory, uint64_t position,
                          ArchiveEntry* entry, uint64_t* localHeader, uint64_t* next);

}  // namespace kalmo
