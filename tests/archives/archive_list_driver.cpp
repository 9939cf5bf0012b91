// Lists archives through the archive readers alone, without the viewer's cap of 300 lines:
// kalmo's own readers for the seven formats, libarchive for the others. The driver of
// bench/archive_bench.sh, and handy to look into an archive by hand.
// Usage: archive_list_driver ARCHIVE...   (exit 1 when one is no archive or cannot be opened)
#include <cstdio>

#include "archives/archive_reader.h"
#include "archives/library_archive.h"

namespace {

void PrintEntry(const kalmo::ArchiveEntry& entry) {
  std::printf("%c %-12s %10lld %10lld %08X %s\n", entry.NotAFile ? '-' : ' ', entry.Name.c_str(),
              static_cast<long long>(entry.UnpackedSize), static_cast<long long>(entry.PackedSize), entry.Stamp,
              entry.Path.c_str());
}

// The archive through libarchive; false when it is no archive there either.
bool ListThroughLibrary(const char* path) {
  kalmo::LibraryArchive archive;
  const uint16_t opened = archive.Open(path);
  if (opened == kalmo::kLibraryMissing) {
    std::fprintf(stderr, "%s: %s (%s)\n", path, std::string(kalmo::kLibraryMissingText).c_str(),
                 kalmo::LibarchiveLoadFailure().c_str());
  }
  if (opened != 0) return false;
  std::printf("%s: through libarchive\n", path);
  kalmo::LibraryMember member;
  while (archive.ReadNextMember(&member)) PrintEntry(member.entry);
  if (archive.Fault() != kalmo::LibraryFault::None) {
    std::printf("ended: %s\n", std::string(kalmo::LibraryFaultText(archive.Fault())).c_str());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  kalmo::ArchiveReader reader;
  for (int i = 1; i < argc; ++i) {
    const uint16_t result = reader.OpenArchive(argv[i]);
    if (result == kalmo::kNotAnArchive && ListThroughLibrary(argv[i])) continue;
    if (result != 0) {
      std::fprintf(stderr, "%s: %s\n", argv[i], result == kalmo::kNotAnArchive ? "not an archive" : "cannot open");
      status = 1;
      continue;
    }
    std::printf("%s: kind %d, first header at %llu\n", argv[i], static_cast<int>(reader.ArchiveKindOf()),
                static_cast<unsigned long long>(reader.FirstHeaderOffset()));
    kalmo::ArchiveEntry entry;
    while (reader.ReadNextEntry(&entry)) PrintEntry(entry);
    std::printf("totals %llu %llu\n", static_cast<unsigned long long>(reader.UnpackedTotal()),
                static_cast<unsigned long long>(reader.PackedTotal()));
    reader.CloseArchive();
  }
  return status;
}
