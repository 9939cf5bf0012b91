// Fuzz targets of the newer archive paths: the ZIP central-directory reader (from the end
// record to the last central header, as a streamed ZIP's listing reads it), and libarchive's
// listing and extraction the way the archive viewer and the FILE_ID.DIZ import use it, with a
// scratch directory standing in for "Temporary DIR".
#include <filesystem>
#include <string>
#include <system_error>

#include "archives/archive_bytes.h"
#include "archives/archive_zip_central.h"
#include "archives/description_member.h"
#include "archives/library_archive.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"

namespace kalmo::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMemberLimit = 1 << 20;  // a member of at most 1 MB is taken out

LibraryLimits FuzzLimits() {
  LibraryLimits limits;
  limits.headers = 2000;
  limits.time = std::chrono::seconds(5);
  return limits;
}

void CheckEntry(const ArchiveEntry& entry) {
  Require(entry.Name.size() <= kEntryNameMax, "an entry name fits its field");
  Require(entry.Path.size() <= kEntryPathMax, "an entry path fits its field");
  Require(entry.PackedSize >= 0 && entry.UnpackedSize >= 0, "entry sizes are not negative");
}

// The central directory walked from its first header to its last: every step moves on.
void FuzzZipCentral(const uint8_t* data, size_t size) {
  MemoryArchiveBytes bytes(std::string(reinterpret_cast<const char*>(data), size));
  ZipCentralDirectory directory;
  if (!FindZipCentralDirectory(bytes, &directory)) return;
  Require(directory.start <= directory.end && directory.end <= size, "the directory lies inside the file");
  uint64_t position = directory.start;
  ArchiveEntry entry;
  uint64_t localHeader = 0;
  uint64_t next = 0;
  while (ReadZipCentralHeader(bytes, directory, position, &entry, &localHeader, &next)) {
    CheckEntry(entry);
    Require(next > position && next <= directory.end, "a central header ends inside the directory");
    position = next;
  }
}

// The listing in memory, as the archive viewer walks it.
void FuzzLibraryList(const uint8_t* data, size_t size) {
  LibraryArchive archive;
  const uint16_t opened = archive.OpenBytes(std::string(reinterpret_cast<const char*>(data), size), FuzzLimits());
  Require(opened == 0 || opened == 200, "bytes in memory are an archive or not");
  LibraryMember member;
  uint64_t members = 0;
  while (archive.ReadNextMember(&member)) {
    CheckEntry(member.entry);
    Require(member.index == members++, "members are numbered in order");
  }
  Require(members <= 2000, "a walk reads no more headers than its limit");
}

// Every plain member taken out into the scratch "Temporary DIR", and FILE_ID.DIZ as the import
// takes it: nothing is made but the files named, all of them regular files inside the target.
void FuzzLibraryExtract(const uint8_t* data, size_t size) {
  const std::string archivePath =
      WriteScratchFile("ARCHIVE.BIN", std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string target = ScratchDirectory() + "TEMP/";
  std::error_code ignored;
  fs::remove_all(target, ignored);
  fs::create_directory(target, ignored);

  LibraryArchive archive;
  if (archive.Open(archivePath, FuzzLimits()) != 0) return;
  LibraryMember member;
  int made = 0;
  while (archive.ReadNextMember(&member) && made < 20) {
    if (!member.plainFile || !IsPlainMemberName(member.entry.Name)) continue;
    const std::string file = target + std::to_string(made++);
    const LibraryFault fault = archive.ExtractCurrent(member, file, kMemberLimit);
    Require((fault == LibraryFault::None) == fs::exists(fs::symlink_status(file)),
            "a member's file is there exactly when it was taken out whole");
  }
  ExtractLibraryDescription(archivePath, target + "FILE_ID.DIZ", FuzzLimits());
  for (const auto& entry : fs::recursive_directory_iterator(target, ignored)) {
    Require(entry.path().parent_path() == fs::path(target).parent_path(), "nothing is made below the target");
    Require(fs::is_regular_file(fs::symlink_status(entry.path())), "only regular files are made");
    Require(fs::file_size(entry.path()) <= kMemberLimit, "no file is larger than allowed");
  }
  fs::remove_all(target, ignored);
}

constexpr FuzzTarget kTargets[] = {
    {"zip_central", FuzzZipCentral},
    {"library_list", FuzzLibraryList},
    {"library_extract", FuzzLibraryExtract},
};

}  // namespace

std::span<const FuzzTarget> LibraryArchiveTargets() { return kTargets; }

}  // namespace kalmo::fuzz
