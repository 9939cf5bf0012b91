// Archives of the formats newer than the seven kalmo reads itself -- 7z, RAR 4 and 5, tar with
// every compression (gzip, bzip2, xz, lzma, lzip, zstd, lz4, compress), CAB, ISO 9660, XAR, cpio
// and ar -- read and unpacked in process through libarchive, without any external unpacker.
// ZIP, LZH and the other five formats of kalmo's own readers are left to those readers.
//
// Outside bytes go into libarchive, so every walk is bounded: it reads at most a given number
// of headers and stops when its time is up (the bytes are handed to libarchive in small
// blocks, and the time is looked at before each), and a member is only ever written as one
// regular file of a name the caller chose, in a directory the caller gave, created anew
// (never through a link), never larger than the caller allows. Links, directories, devices and
// FIFOs of the archive are listed but never made.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "archives/archive_bytes.h"
#include "archives/archive_entry.h"

struct archive;

namespace kalmo {

struct LibarchiveFunctions;

// Open's result when libarchive cannot be loaded (it is loaded when the first archive is opened,
// archives/libarchive_functions.h); the sysop is then told kLibraryMissingText and the reason.
inline constexpr uint16_t kLibraryMissing = 201;
inline constexpr std::string_view kLibraryMissingText = "libarchive13 is not installed: 7z, RAR, tar.* cannot be read.";

// Why libarchive could not be loaded, in a few words ("libarchive.so.13 could not be loaded",
// "libarchive.so.13 has no archive_read_support_format_rar5"); "" when it loads (it is loaded
// by this call when no archive was opened yet).
std::string LibarchiveLoadFailure();

// How a walk or an extraction through libarchive ended, when it did not end well.
enum class LibraryFault : uint8_t {
  None,
  Damaged,         // libarchive found the headers or the data broken, or the file cut short
  Encrypted,       // the member (or the archive's directory) is encrypted
  TooManyMembers,  // more headers than the walk reads
  OutOfTime,       // the walk's time ran out
  TooLarge,        // the member is larger than the extraction allows
  NotAPlainFile,   // the member is a link, a directory, a device or a FIFO
  NoSuchMember,    // the archive has no such member (any more)
  CannotWrite,     // the member's file could not be made or written
};

// The line a message window shows for a fault ("" for None).
std::string_view LibraryFaultText(LibraryFault fault);

struct LibraryLimits {
  std::chrono::milliseconds time{15000};  // for one walk, from its open
  uint64_t headers = 100000;              // headers a walk reads at most
  // The clock the time is measured on (tests give their own).
  std::function<std::chrono::steady_clock::time_point()> now = [] { return std::chrono::steady_clock::now(); };
};

// One member as the walk found it.
struct LibraryMember {
  ArchiveEntry entry;         // name, path, sizes and stamp as the archive viewer lists them;
                              // NotAFile for directories
  uint64_t index = 0;         // its place among the archive's headers, from 0
  bool plainFile = false;     // a regular file (only those are ever extracted)
  bool sizeKnown = false;     // the header gives the unpacked size
  bool encrypted = false;
};

class LibraryArchive {
 public:
  LibraryArchive();
  ~LibraryArchive();
  LibraryArchive(const LibraryArchive&) = delete;
  LibraryArchive& operator=(const LibraryArchive&) = delete;

  // Opens the file read-only and lets libarchive recognise it.
  //   0    recognised; the walk starts at the first member
  //   200  not an archive of the formats above (the file is closed again)
  //   201  libarchive cannot be loaded, so the formats above cannot be recognised (closed again)
  //   other: the DOS error of the open
  uint16_t Open(std::string_view dosPath, const LibraryLimits& limits = {});
  // The same for bytes in memory (0, 200 or 201).
  uint16_t OpenBytes(std::string bytes, const LibraryLimits& limits = {});
  void Close();

  // The next member; false at the end of the archive or at a fault (Fault() says which).
  bool ReadNextMember(LibraryMember* member);
  LibraryFault Fault() const { return fault_; }

  // Writes the data of the member just read into nativeFile, a file that must not exist yet (it
  // is created with O_EXCL and O_NOFOLLOW, mode 0600). A member that is no plain file, is
  // encrypted, or is larger than maxSize is not written; a file that reaches maxSize + 1 bytes
  // on the way, or whose data is broken, is deleted again. None when the whole member is in.
  LibraryFault ExtractCurrent(const LibraryMember& member, const std::string& nativeFile, uint64_t maxSize);

 private:
  uint16_t Start(const LibraryLimits& limits);
  LibraryFault FaultOfFailure() const;

  struct Source;
  std::unique_ptr<Source> source_;
  const LibarchiveFunctions* lib_ = nullptr;  // set by a successful Start
  archive* archive_ = nullptr;
  uint64_t headersRead_ = 0;
  uint64_t headerLimit_ = 0;
  LibraryFault fault_ = LibraryFault::None;
};

// Opens the archive anew, walks to the member of that index and extracts it into nativeFile
// (see ExtractCurrent). NoSuchMember when the walk ends before, or the member found there is not
// called name.
LibraryFault ExtractLibraryMember(std::string_view dosPath, uint64_t index, std::string_view name,
                                  const std::string& nativeFile, uint64_t maxSize,
                                  const LibraryLimits& limits = {});

}  // namespace kalmo
