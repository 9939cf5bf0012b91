// Fuzz targets of the archive readers: the detection with the whole walk after it (the way the
// archive viewer opens any file), and each of the seven readers walking bytes that start with
// its header, without the detection in front.
#include <string>
#include <vector>

#include "archives/archive_bytes.h"
#include "archives/archive_reader.h"
#include "archives/archive_walk.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"

namespace kalmo::fuzz {

namespace {

void CheckEntry(const ArchiveEntry& entry) {
  Require(entry.Name.size() <= kEntryNameMax, "an entry name fits its field");
  Require(entry.Path.size() <= kEntryPathMax, "an entry path fits its field");
  Require(entry.PackedSize >= 0 && entry.UnpackedSize >= 0, "entry sizes are below 2 GB");
  (void)IsPlainMemberName(entry.Name);
}

// The whole walk of an opened archive; a walk never takes more steps than there are bytes.
std::vector<ArchiveEntry> WalkAll(ArchiveReader& reader, size_t size) {
  std::vector<ArchiveEntry> entries;
  ArchiveEntry entry;
  while (reader.ReadNextEntry(&entry)) {
    CheckEntry(entry);
    entries.push_back(entry);
    Require(entries.size() <= size, "a walk ends by itself");
  }
  return entries;
}

bool SameEntries(const std::vector<ArchiveEntry>& a, const std::vector<ArchiveEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Name != b[i].Name || a[i].Path != b[i].Path || a[i].UnpackedSize != b[i].UnpackedSize ||
        a[i].PackedSize != b[i].PackedSize || a[i].Stamp != b[i].Stamp || a[i].NotAFile != b[i].NotAFile)
      return false;
  }
  return true;
}

// The archive in memory, and the same bytes as a file through the buffered file reader: both
// must recognise and list the same.
void FuzzArchiveDetect(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ArchiveReader inMemory;
  const uint16_t memoryResult = inMemory.OpenArchiveBytes(bytes);
  Require(memoryResult == 0 || memoryResult == kNotAnArchive, "bytes in memory are an archive or not");
  std::vector<ArchiveEntry> memoryEntries;
  if (memoryResult == 0) memoryEntries = WalkAll(inMemory, size);

  ArchiveReader onDisk;
  const uint16_t fileResult = onDisk.OpenArchive(WriteScratchFile("ARCHIVE.BIN", bytes));
  Require(fileResult == memoryResult, "a file is recognised as its bytes in memory are");
  if (fileResult != 0) return;
  Require(onDisk.ArchiveKindOf() == inMemory.ArchiveKindOf() &&
              onDisk.FirstHeaderOffset() == inMemory.FirstHeaderOffset(),
          "a file is found to be the same archive as its bytes");
  Require(SameEntries(WalkAll(onDisk, size), memoryEntries), "a file lists as its bytes in memory do");
  Require(onDisk.PackedTotal() == inMemory.PackedTotal() && onDisk.UnpackedTotal() == inMemory.UnpackedTotal(),
          "a file's totals are those of its bytes");
}

// One reader on bytes whose first header is at offset 0, walked as ArchiveReader walks.
template <ArchiveKind kKind>
void FuzzArchiveReader(const uint8_t* data, size_t size) {
  MemoryArchiveBytes bytes(std::string(reinterpret_cast<const char*>(data), size));
  WalkState walk;
  walk.bytes = &bytes;
  const EntryReader read = ReaderOf(kKind);
  size_t steps = 0;
  while (!walk.ended && walk.position < walk.Size()) {
    ArchiveEntry entry;
    walk.counted = true;
    if (!read(walk, &entry)) break;
    CheckEntry(entry);
    Require(++steps <= size, "a walk ends by itself");
  }
}

constexpr FuzzTarget kTargets[] = {
    {"archive_detect", FuzzArchiveDetect},
    {"archive_lzh", FuzzArchiveReader<ArchiveKind::Lzh>},
    {"archive_arj", FuzzArchiveReader<ArchiveKind::Arj>},
    {"archive_zip", FuzzArchiveReader<ArchiveKind::Zip>},
    {"archive_arc", FuzzArchiveReader<ArchiveKind::ArcPak>},
    {"archive_hyp", FuzzArchiveReader<ArchiveKind::Hyp>},
    {"archive_zoo", FuzzArchiveReader<ArchiveKind::Zoo>},
    {"archive_sqz", FuzzArchiveReader<ArchiveKind::Sqz>},
};

}  // namespace

std::span<const FuzzTarget> ArchiveTargets() { return kTargets; }

}  // namespace kalmo::fuzz
