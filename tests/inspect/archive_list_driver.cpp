// Lists archives through the archive reader alone, without the viewer's cap of 300 lines: the
// driver of bench/archive_bench.sh, and handy to look into an archive by hand.
// Usage: archive_list_driver ARCHIVE...   (exit 1 when one is no archive or cannot be opened)
#include <cstdio>

#include "inspect/archive_reader.h"

int main(int argc, char** argv) {
  int status = 0;
  kalmo::ArchiveReader reader;
  for (int i = 1; i < argc; ++i) {
    const uint16_t result = reader.OpenArchive(argv[i]);
    if (result != 0) {
      std::fprintf(stderr, "%s: %s\n", argv[i], result == kalmo::kNotAnArchive ? "not an archive" : "cannot open");
      status = 1;
      continue;
    }
    std::printf("%s: kind %d, first header at %llu\n", argv[i], static_cast<int>(reader.ArchiveKindOf()),
                static_cast<unsigned long long>(reader.FirstHeaderOffset()));
    kalmo::ArchiveEntry entry;
    while (reader.ReadNextEntry(&entry)) {
      std::printf("%c %-12s %10d %10d %08X %s\n", entry.NotAFile ? '-' : ' ', entry.Name.c_str(),
                  entry.UnpackedSize, entry.PackedSize, entry.Stamp, entry.Path.c_str());
    }
    std::printf("totals %llu %llu\n", static_cast<unsigned long long>(reader.UnpackedTotal()),
                static_cast<unsigned long long>(reader.PackedTotal()));
    reader.CloseArchive();
  }
  return status;
}
