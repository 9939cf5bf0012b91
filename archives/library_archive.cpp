// Reading and unpacking archives through libarchive, bounded in headers, time and size.
#include "archives/library_archive.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <vector>

#include "archives/archive_reader.h"
#include "archives/libarchive_functions.h"
#include "platform/clock.h"

namespace kalmo {

namespace {

constexpr uint32_t kBlockSize = 16384;      // bytes handed to libarchive at a time
constexpr size_t kDataBlockSize = 65536;    // bytes of a member taken out at a time

constexpr std::string_view kFaultTexts[] = {
    "",
    "The archive is damaged.",
    "The archive is encrypted.",
    "The archive has too many members.",
    "The archive takes too long to read.",
    "The member is too large.",
    "The member is no plain file.",
    "The member is not in the archive.",
    "The member could not be written.",
};

// The formats and compressions kalmo hands to libarchive: everything it reads in process
// except ZIP and LZH (kalmo's own readers) and the formats that need an external program.
void SupportFormats(const LibarchiveFunctions& lib, archive* a) {
  // The raw format is missing here on purpose of the two passes in Start: it accepts nearly any
  // data, so beside these formats it would let files through that are no archive.
  lib.archive_read_support_format_7zip(a);
  lib.archive_read_support_format_rar(a);
  lib.archive_read_support_format_rar5(a);
  lib.archive_read_support_format_tar(a);
  lib.archive_read_support_format_cab(a);
  lib.archive_read_support_format_iso9660(a);
  lib.archive_read_support_format_xar(a);
  lib.archive_read_support_format_cpio(a);
  lib.archive_read_support_format_ar(a);
}

void SupportFilters(const LibarchiveFunctions& lib, archive* a) {
  lib.archive_read_support_filter_gzip(a);
  lib.archive_read_support_filter_bzip2(a);
  lib.archive_read_support_filter_xz(a);
  lib.archive_read_support_filter_lzma(a);
  lib.archive_read_support_filter_lzip(a);
  lib.archive_read_support_filter_zstd(a);
  lib.archive_read_support_filter_lz4(a);
  lib.archive_read_support_filter_compress(a);
}

// write may take fewer bytes than asked, so the rest is offered again until nothing is left. A
// result of 0 or -1 ends it as a failure; size 0 succeeds without a write.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

// The fault's value is the index into kFaultTexts, so the texts must stay in the order of the
// enumerators, and a new fault needs its text at the same place.
std::string_view LibraryFaultText(LibraryFault fault) { return kFaultTexts[static_cast<size_t>(fault)]; }

// The bytes libarchive reads, in blocks, with the walk's clock: once the time is up every read
// fails, which ends whatever libarchive was doing.
struct LibraryArchive::Source {
  std::unique_ptr<FileArchiveBytes> file;
  std::unique_ptr<MemoryArchiveBytes> memory;
  const LibarchiveFunctions* lib = nullptr;
  // Points to whichever of file and memory is set; that one owns the bytes.
  ArchiveBytes* bytes = nullptr;
  uint64_t position = 0;
  // libarchive gets a pointer into this block, not a copy, so the block has to outlive the handle
  // that reads from it.
  std::array<uint8_t, kBlockSize> block;
  std::function<std::chrono::steady_clock::time_point()> now;
  std::chrono::steady_clock::time_point deadline;
  bool outOfTime = false;

  // Once set, outOfTime stays set and the clock is not asked again. FaultOfFailure and Start rely
  // on it to tell a timeout from damaged data.
  bool TimeIsUp() {
    if (!outOfTime && now() > deadline) outOfTime = true;
    return outOfTime;
  }

  static la_ssize_t Read(archive* a, void* data, const void** buffer) {
    Source& s = *static_cast<Source*>(data);
    if (s.TimeIsUp()) {
      s.lib->archive_set_error(a, ETIMEDOUT, "out of time");
      return -1;
    }
    // At the end of the bytes got is 0, which libarchive takes as end of file; only a negative
    // result is an error.
    const uint32_t got = s.bytes->ReadAt(s.position, s.block.data(), kBlockSize);
    s.position += got;
    *buffer = s.block.data();
    return got;
  }

  static la_int64_t Skip(archive*, void* data, la_int64_t request) {
    Source& s = *static_cast<Source*>(data);
    // Skipping 0 bytes is no error: libarchive then reads through the stretch instead, and Read
    // reports the timeout.
    if (request <= 0 || s.TimeIsUp()) return 0;
    // The skip stops at the end of the bytes: at position 900 of 1000, a request for 500 moves 100
    // and returns 100. The inner min keeps the unsigned subtraction from wrapping.
    const uint64_t left = s.bytes->Size() - std::min(s.position, s.bytes->Size());
    const uint64_t skipped = std::min<uint64_t>(static_cast<uint64_t>(request), left);
    s.position += skipped;
    return static_cast<la_int64_t>(skipped);
  }

  static la_int64_t Seek(archive*, void* data, la_int64_t offset, int whence) {
    Source& s = *static_cast<Source*>(data);
    const int64_t size = static_cast<int64_t>(s.bytes->Size());
    int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<int64_t>(s.position);
    if (whence == SEEK_END) base = size;
    // base is never negative, so only a positive offset can overflow the sum.
    if ((offset > 0 && base > INT64_MAX - offset)) return ARCHIVE_FATAL;
    const int64_t target = base + offset;
    if (target < 0) return ARCHIVE_FATAL;
    // A target past the end is cut to the size. With 1000 bytes, SEEK_END and -22 give 978, while
    // SEEK_END and 50 give 1000.
    s.position = static_cast<uint64_t>(std::min(target, size));
    return static_cast<la_int64_t>(s.position);
  }
};

LibraryArchive::LibraryArchive() = default;
LibraryArchive::~LibraryArchive() { Close(); }

uint16_t LibraryArchive::Open(std::string_view dosPath, const LibraryLimits& limits) {
  Close();
  auto source = std::make_unique<Source>();
  source->file = std::make_unique<FileArchiveBytes>();
  const platform::DosError e = source->file->Open(dosPath);
  if (e != 0) return e;
  source->bytes = source->file.get();
  // source_ is set only after the file has opened, so a failed open leaves the object closed.
  source_ = std::move(source);
  return Start(limits);
}

uint16_t LibraryArchive::OpenBytes(std::string bytes, const LibraryLimits& limits) {
  Close();
  source_ = std::make_unique<Source>();
  source_->memory = std::make_unique<MemoryArchiveBytes>(std::move(bytes));
  source_->bytes = source_->memory.get();
  return Start(limits);
}

// Lets libarchive recognise the bytes: first as one of the archive formats; a compressed stream
// that holds none of them (a lone .gz) is then taken as one compressed file.
uint16_t LibraryArchive::Start(const LibraryLimits& limits) {
  lib_ = Libarchive();
  if (lib_ == nullptr) {
    Close();
    return kLibraryMissing;
  }
  source_->lib = lib_;
  source_->now = limits.now;
  source_->deadline = limits.now() + limits.time;
  headerLimit_ = limits.headers;
  for (const bool compressedFile : {false, true}) {
    // The first pass has already consumed bytes, so each pass starts again at 0 with a new handle.
    source_->position = 0;
    archive_ = lib_->archive_read_new();
    if (archive_ == nullptr) break;
    if (compressedFile) {
      lib_->archive_read_support_format_raw(archive_);
    } else {
      SupportFormats(*lib_, archive_);
    }
    SupportFilters(*lib_, archive_);
    lib_->archive_read_set_callback_data(archive_, source_.get());
    lib_->archive_read_set_read_callback(archive_, Source::Read);
    lib_->archive_read_set_skip_callback(archive_, Source::Skip);
    lib_->archive_read_set_seek_callback(archive_, Source::Seek);
    // ARCHIVE_OK is 0 and ARCHIVE_WARN is negative but above ARCHIVE_FAILED and ARCHIVE_FATAL, so
    // an open with a mere warning counts as success.
    if (lib_->archive_read_open1(archive_) >= ARCHIVE_WARN) return 0;
    // The count includes the plain reading layer: 1 for uncompressed bytes, 2 for a .gz. Only the
    // latter goes on to the raw pass. It has to be asked before the handle is freed.
    const bool compressed = lib_->archive_filter_count(archive_) > 1;
    lib_->archive_read_free(archive_);
    archive_ = nullptr;
    // A timeout is not reported as "not an archive": the open succeeds without a handle,
    // ReadNextMember returns false at once and the fault tells why.
    if (source_->outOfTime) {
      fault_ = LibraryFault::OutOfTime;
      return 0;
    }
    if (!compressed) break;
  }
  Close();
  return kNotAnArchive;
}

void LibraryArchive::Close() {
  // The handle goes before source_, because libarchive holds source_ as its callback data.
  if (archive_ != nullptr) lib_->archive_read_free(archive_);
  archive_ = nullptr;
  source_.reset();
  headersRead_ = 0;
  fault_ = LibraryFault::None;
}

LibraryFault LibraryArchive::FaultOfFailure() const {
  // Time comes first, since a read refused by the clock looks to libarchive like any other read
  // error. The encryption query can also return negative values for "unknown", hence the test for
  // more than 0.
  if (source_->outOfTime) return LibraryFault::OutOfTime;
  if (lib_->archive_read_has_encrypted_entries(archive_) > 0) return LibraryFault::Encrypted;
  return LibraryFault::Damaged;
}

bool LibraryArchive::ReadNextMember(LibraryMember* member) {
  *member = LibraryMember{};
  if (archive_ == nullptr || fault_ != LibraryFault::None) return false;
  // Checked before libarchive is asked: with a limit of 3, members 0, 1 and 2 are returned and the
  // fourth call sets the fault.
  if (headersRead_ >= headerLimit_) {
    fault_ = LibraryFault::TooManyMembers;
    return false;
  }
  archive_entry* e = nullptr;
  const int r = lib_->archive_read_next_header(archive_, &e);
  // The regular end sets no fault, which is how callers tell it from a walk that broke off.
  if (r == ARCHIVE_EOF) return false;
  if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
    fault_ = FaultOfFailure();
    return false;
  }
  // The index counts every header from 0, directories and links too, so ExtractLibraryMember finds
  // the same member in a second walk.
  member->index = headersRead_++;
  const char* name = lib_->archive_entry_pathname(e);
  // The first call gives null when the name cannot be expressed in the current locale; the UTF-8
  // form may still exist.
  if (name == nullptr) name = lib_->archive_entry_pathname_utf8(e);
  SetEntryName(&member->entry, name == nullptr ? "" : name);
  const mode_t type = lib_->archive_entry_filetype(e);
  // A hard link can have the type of a regular file yet only name another member, so it is ruled
  // out separately.
  member->plainFile = type == AE_IFREG && lib_->archive_entry_hardlink(e) == nullptr;
  member->entry.NotAFile = type == AE_IFDIR;
  member->sizeKnown = lib_->archive_entry_size_is_set(e) != 0;
  // A negative size becomes 0, so the unsigned comparison in ExtractCurrent cannot see it as a
  // huge one.
  if (member->sizeKnown) member->entry.UnpackedSize = std::max<int64_t>(lib_->archive_entry_size(e), 0);
  if (lib_->archive_entry_mtime_is_set(e))
    member->entry.Stamp = platform::DosStampFromFileTime(lib_->archive_entry_mtime(e));
  member->encrypted = lib_->archive_entry_is_encrypted(e) != 0;
  return true;
}

// member must be the one ReadNextMember returned last, because archive_read_data delivers the data
// of the current header whatever is passed here.
LibraryFault LibraryArchive::ExtractCurrent(const LibraryMember& member, const std::string& nativeFile,
                                            uint64_t maxSize) {
  if (archive_ == nullptr) return fault_ == LibraryFault::None ? LibraryFault::NoSuchMember : fault_;
  if (!member.plainFile) return LibraryFault::NotAPlainFile;
  if (member.encrypted) return LibraryFault::Encrypted;
  if (member.sizeKnown && static_cast<uint64_t>(member.entry.UnpackedSize) > maxSize) return LibraryFault::TooLarge;

  // O_EXCL makes an existing file a failure, so the unlink below removes only a file this call
  // created.
  const int fd = open(nativeFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return LibraryFault::CannotWrite;
  std::vector<char> data(kDataBlockSize);
  uint64_t total = 0;
  LibraryFault fault = LibraryFault::None;
  for (;;) {
    const la_ssize_t got = lib_->archive_read_data(archive_, data.data(), data.size());
    if (got == 0) break;
    if (got < 0) {
      fault = FaultOfFailure();
      break;
    }
    total += static_cast<uint64_t>(got);
    // The stored size may be unknown or too low, so the real bytes are counted too, before they
    // are written: the file never grows beyond maxSize.
    if (total > maxSize) {
      fault = LibraryFault::TooLarge;
      break;
    }
    if (!WriteAll(fd, data.data(), static_cast<size_t>(got))) {
      fault = LibraryFault::CannotWrite;
      break;
    }
  }
  // close can report a write error that came late; an earlier fault takes precedence.
  if (close(fd) != 0 && fault == LibraryFault::None) fault = LibraryFault::CannotWrite;
  if (fault != LibraryFault::None) {
    unlink(nativeFile.c_str());
    // These two concern this member alone, so the walk may go on; any other fault is kept and ends
    // it.
    if (fault != LibraryFault::TooLarge && fault != LibraryFault::CannotWrite) fault_ = fault;
  }
  return fault;
}

LibraryFault ExtractLibraryMember(std::string_view dosPath, uint64_t index, std::string_view name,
                                  const std::string& nativeFile, uint64_t maxSize, const LibraryLimits& limits) {
  LibraryArchive archive;
  if (archive.Open(dosPath, limits) != 0) return LibraryFault::NoSuchMember;
  LibraryMember member;
  while (archive.ReadNextMember(&member)) {
    if (member.index < index) continue;
    // A different name at this index means the archive is not the one that was listed, so nothing
    // is extracted.
    if (member.entry.Name != name) return LibraryFault::NoSuchMember;
    return archive.ExtractCurrent(member, nativeFile, maxSize);
  }
  return archive.Fault() == LibraryFault::None ? LibraryFault::NoSuchMember : archive.Fault();
}

}  // namespace kalmo
