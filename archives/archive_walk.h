// Inside the archive readers: the state of one walk through an archive's headers and the
// reader of each format. Each reader reads the header at the current position, checks it,
// fills the entry and moves the position past the entry's data; it answers false at the end
// of the archive and at anything inconsistent, which ends the walk quietly.
//
// Rules every reader keeps, whatever the bytes say:
//   - it reads only through WalkState::Read, which never goes past the end of the bytes;
//   - a size field of 2 GB or more (it cannot be a signed 32-bit size) ends the walk;
//   - the next position must lie beyond the current one, so a header that points back to
//     itself or to an earlier one ends the walk after its entry, and no walk takes more steps
//     than the archive has bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archives/archive_bytes.h"
#include "archives/archive_entry.h"

namespace kalmo {

struct WalkState {
  ArchiveBytes* bytes = nullptr;
  uint64_t position = 0;             // of the next header
  bool ended = false;                // the last header pointed nowhere further
  bool arjMainHeaderPending = true;  // the first ARJ header is the archive's main header
  bool zooHeaderPending = true;      // the ZOO archive header comes before the first entry
  uint64_t zooBase = 0;              // where the ZOO archive header starts
  std::string arcDirectory;               // the open ARC/PAK directories, each ended by "\"
  std::vector<size_t> arcDirectoryOpened; // arcDirectory's length before each was opened
  bool counted = true;               // the entry just read goes into the totals
  bool zipCentral = false;           // the ZIP walk goes through the central directory
  uint64_t zipCentralEnd = 0;        // where the central directory ends
  uint64_t zipShift = 0;             // what a stub in front shifts the directory's offsets by

  uint64_t Size() const { return bytes->Size(); }
  // Reads count bytes at position into buffer; true only when all of them were there.
  bool Read(uint64_t at, uint8_t* buffer, uint32_t count) const {
    return bytes->ReadAt(at, buffer, count) == count;
  }
  // The walk goes on at next, which must lie beyond the header just read at from.
  void MoveTo(uint64_t from, uint64_t next) {
    if (next <= from) ended = true;
    position = next;
  }
};

// True when a 32-bit size field holds a size the entry can carry (below 2 GB).
inline bool PlausibleSize(uint32_t size) { return size < 0x80000000u; }

bool ReadLzhEntry(WalkState& walk, ArchiveEntry* entry);
bool ReadArjEntry(WalkState& walk, ArchiveEntry* entry);
bool ReadZipEntry(WalkState& walk, ArchiveEntry* entry);
bool ReadArcEntry(WalkState& walk, ArchiveEntry* entry);
bool ReadHypEntry(WalkState& walk, ArchiveEntry* entry);
bool ReadZooEntry(WalkState& walk, ArchiveEntry* entry);
bool ReadSqzEntry(WalkState& walk, ArchiveEntry* entry);

// The reader of a kind (nullptr for None).
using EntryReader = bool (*)(WalkState&, ArchiveEntry*);
EntryReader ReaderOf(ArchiveKind kind);

// The text of a zero-terminated field of at most width bytes; false when no terminator lies
// inside the field (a name longer than its field).
bool ZeroTerminated(const uint8_t* field, size_t width, std::string* text);

}  // namespace kalmo
