// Files opened the DOS way: DOS error numbers, a directory is never a file, a read-only file
// (no write permission bit at all) is never written, truncated or deleted, and a rename never
// overwrites. Opens never wait: every one is non-blocking and takes regular files only. Every
// operation asks the fault injector first.
#include "platform/dos_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/fault_injection.h"
#include "platform/path_lookup.h"

namespace kalmo::platform {

namespace {

// File operations on DOS paths, done with POSIX calls whose failures come back as DOS error
// numbers. The usual path is to ask CheckFault, turn the DOS path into a native one, make the
// system call and, where a name appeared or vanished, tell the listing cache. A DosFile owns one
// descriptor and keeps its own position beside the kernel's offset, so reads, writes and seeks
// have to go through its methods to keep the two in step. Its identity is a snapshot from the
// open, while Size and CurrentIdentity ask the file again.
constexpr uint32_t kMaxDosSize = 0xFFFFFFFFu;

// Reads errno, so it must be called before anything else that could change it.
DosError LastError() { return DosErrorFromErrno(errno); }

// Judges by the mode bits, not by the caller's rights: a file of mode 0444 counts as read-only
// even for root, whom the kernel would let write. A 0644 file of another user passes here and is
// refused by the system call instead.
bool IsReadOnly(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// A file of 5 GB shows as 0xFFFFFFFF instead of wrapping round to 1 GB.
uint32_t CappedSize(off_t size) {
  if (size < 0) return 0;
  return static_cast<uint64_t>(size) > kMaxDosSize ? kMaxDosSize : static_cast<uint32_t>(size);
}

// Device and inode tell which file it is, whatever path led to it, and SameFile compares just
// these two; size and modification time describe its state at that moment.
FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity identity;
  identity.exists = true;
  identity.device = static_cast<uint64_t>(info.st_dev);
  identity.inode = static_cast<uint64_t>(info.st_ino);
  identity.size = info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
  identity.modifiedSeconds = static_cast<int64_t>(info.st_mtim.tv_sec);
  identity.modifiedNanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
  return identity;
}

// Opens native without blocking and keeps the descriptor only when it is a regular file that
// may be used as asked (written only when it is not read-only).
//   0 opened (*fd, *info); the error of the open; 5 not a regular file, or read-only.
DosError OpenRegular(const std::string& native, int flags, mode_t mode, int* fd,
                     struct stat* info) {
  int opened = ::open(native.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  if (opened < 0) return LastError();
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  // The descriptor is examined rather than the path, so the answer is about the file really
  // opened, even if the name has come to mean another one since.
  if (fstat(opened, info) != 0 || !S_ISREG(info->st_mode) || (writing && IsReadOnly(*info))) {
    ::close(opened);
    return kDosAccessDenied;
  }
  // Non-blocking only mattered for the open: the file is a regular one.
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  *fd = opened;
  return kDosOk;
}

int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::Write: return O_WRONLY;
    case OpenMode::ReadWrite: return O_RDWR;
  }
  return O_RDONLY;
}

// Free bytes for an unprivileged writer on the file system holding native.
DosError FreeBytesOf(const std::string& native, uint64_t* freeBytes) {
  struct statvfs info;
  // An empty name stands for the current directory; statvfs itself would reject it.
  if (statvfs(native.empty() ? "." : native.c_str(), &info) != 0) return LastError();
  *freeBytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  return kDosOk;
}

// The two names of a rename, after asking the fault injector: the source must exist, the
// target's directory must.
DosError ResolveRename(std::string_view fromPath, std::string_view toPath, std::string* from,
                       std::string* to) {
  if (DosError injected = CheckFault(FileOp::Rename, fromPath, toPath)) return injected;
  if (DosError error = ResolvePath(fromPath, ResolveFor::Existing, from)) return error;
  if (DosError error = ResolvePath(toPath, ResolveFor::Create, to)) {
    // The target need not exist yet, so "not found" is taken to be about its directory and
    // reported as 3 rather than 2.
    return error == kDosFileNotFound ? kDosPathNotFound : error;
  }
  return kDosOk;
}

// A rename done: the listing cache learns of it.
DosError Renamed(const std::string& from, const std::string& to) {
  NoteNameRemoved(from);
  NoteNameAdded(to);
  return kDosOk;
}

}  // namespace

DosFile::~DosFile() {
  // No error can be reported from here; a caller that must know whether the close succeeded calls
  // Close first.
  if (fd_ >= 0) ::close(fd_);
}

DosFile::DosFile(DosFile&& other) noexcept
    : fd_(other.fd_),
      position_(other.position_),
      path_(std::move(other.path_)),
      identity_(other.identity_),
      readLimit_(other.readLimit_) {
  // The source must give up the descriptor, or its destructor would close the one this object now
  // uses.
  other.fd_ = -1;
  other.position_ = 0;
  other.readLimit_ = UINT64_MAX;
}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  // Without this test a move onto itself would close the descriptor and then lose it.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    position_ = other.position_;
    path_ = std::move(other.path_);
    identity_ = other.identity_;
    readLimit_ = other.readLimit_;
    other.fd_ = -1;
    other.position_ = 0;
    other.readLimit_ = UINT64_MAX;
  }
  return *this;
}

// A file still open is closed first and the result of that close is dropped. After any failure the
// object is left closed, since Attach runs only once the open has succeeded.
DosError DosFile::Open(std::string_view dosPath, OpenMode mode) {
  if (fd_ >= 0) Close();
  if (DosError injected = CheckFault(FileOp::Open, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Existing, &native)) return error;
  int fd = -1;
  struct stat info;
  if (DosError error = OpenRegular(native, OpenFlags(mode), 0, &fd, &info)) return error;
  Attach(fd, dosPath);
  identity_ = IdentityOf(info);
  // Reading ends at the size found at the open, so a file that grows meanwhile still comes to an
  // end. Size 0 sets no limit, because files such as those in /proc report 0 and yet hold data.
  // This has to follow Attach, which resets the limit.
  if (mode == OpenMode::Read && identity_.size > 0) readLimit_ = identity_.size;
  return kDosOk;
}

DosError DosFile::Create(std::string_view dosPath) {
  if (fd_ >= 0) Close();
  if (DosError injected = CheckFault(FileOp::Create, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Create, &native)) return error;
  struct stat info;
  // Checked before the open truncates anything.
  if (stat(native.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || IsReadOnly(info))) {
    return kDosAccessDenied;
  }
  int fd = -1;
  if (DosError error = OpenRegular(native, O_RDWR | O_CREAT | O_TRUNC, 0666, &fd, &info)) {
    return error;
  }
  Attach(fd, dosPath);
  identity_ = IdentityOf(info);
  // Told only after success, so the cache does not learn of a name that was never created.
  NoteNameAdded(native);
  return kDosOk;
}

// A missing file is created and an existing one is kept. No check is needed before the open as in
// Create, because nothing is truncated: OpenRegular can refuse a read-only file with its content
// intact.
DosError DosFile::OpenForAppend(std::string_view dosPath) {
  if (fd_ >= 0) Close();
  if (DosError injected = CheckFault(FileOp::Open, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Create, &native)) return error;
  int fd = -1;
  struct stat info;
  // With O_APPEND the kernel puts each write at the end the file has at that moment, also when
  // another process has added to it.
  if (DosError error = OpenRegular(native, O_WRONLY | O_APPEND | O_CREAT, 0666, &fd, &info)) {
    return error;
  }
  Attach(fd, dosPath);
  identity_ = IdentityOf(info);
  // Attach has set the position to 0, so the real starting point is filled in afterwards.
  position_ = CappedSize(info.st_size);
  NoteNameAdded(native);
  return kDosOk;
}

// Takes over ownership of fd, which Close or the destructor will close. A descriptor held before
// is not closed here, so the caller must have done that. If fstat fails, the identity stays empty.
void DosFile::Attach(int fd, std::string_view dosPath) {
  fd_ = fd;
  position_ = 0;
  path_ = std::string(dosPath);
  identity_ = FileIdentity{};
  readLimit_ = UINT64_MAX;
  struct stat info;
  if (fstat(fd, &info) == 0) identity_ = IdentityOf(info);
}

// Reaching the end is no error: the result is 0 and *got is smaller than count, or 0 when nothing
// was left.
DosError DosFile::Read(void* buffer, uint32_t count, uint32_t* got) {
  *got = 0;
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::Read, path_)) return injected;
  char* target = static_cast<char*>(buffer);
  const uint64_t start = position_;
  // With a limit of 1000 and a position of 900, a request for 512 bytes is cut to 100. The
  // comparison keeps the subtraction from wrapping when a seek has gone past the limit.
  const uint64_t left = readLimit_ > start ? readLimit_ - start : 0;
  if (left < count) count = static_cast<uint32_t>(left);
  while (*got < count) {
    size_t wanted = std::min<size_t>(count - *got, SSIZE_MAX);
    ssize_t n = ::read(fd_, target + *got, wanted);
    if (n < 0) {
      if (errno == EINTR) continue;
      DosError error = LastError();
      // Apart from access denied, each failure becomes a read fault; reading a file opened for
      // writing only (EBADF) thus gives 30.
      return error == kDosAccessDenied ? error : kDosReadFault;
    }
    // The file ended before the limit, for example because it was shortened after the open.
    if (n == 0) break;
    *got += static_cast<uint32_t>(n);
  }
  position_ += *got;
  return kDosOk;
}

DosError DosFile::Write(const void* buffer, uint32_t count, uint32_t* written) {
  *written = 0;
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::Write, path_)) return injected;
  const DosError budget = CheckWriteBudget(path_, count, &count);
  const char* source = static_cast<const char*>(buffer);
  DosError result = kDosOk;
  while (*written < count) {
    size_t wanted = std::min<size_t>(count - *written, SSIZE_MAX);
    ssize_t n = ::write(fd_, source + *written, wanted);
    if (n < 0) {
      if (errno == EINTR) continue;
      result = LastError();
      if (result == kDosGeneralFailure) result = kDosWriteFault;
      break;
    }
    if (n == 0) {
      result = kDosDiskFull;
      break;
    }
    *written += static_cast<uint32_t>(n);
  }
  position_ += *written;
  return result != kDosOk ? result : budget;
}

DosError DosFile::Seek(uint32_t position) {
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::Seek, path_)) return injected;
  // A position beyond the end is accepted: the file does not grow until something is written
  // there, and the gap then reads as zeros. position_ changes only after the kernel has moved.
  if (lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) return LastError();
  position_ = position;
  return kDosOk;
}

DosError DosFile::SeekToEnd() {
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::Seek, path_)) return injected;
  off_t end = lseek(fd_, 0, SEEK_END);
  if (end < 0) return LastError();
  position_ = CappedSize(end);
  return kDosOk;
}

// Asks the descriptor each time, so bytes written since the open are counted.
DosError DosFile::Size(uint32_t* size) const {
  if (fd_ < 0) return kDosInvalidHandle;
  struct stat info;
  if (fstat(fd_, &info) != 0) return LastError();
  *size = CappedSize(info.st_size);
  return kDosOk;
}

DosError DosFile::Truncate() {
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::Truncate, path_)) return injected;
  // The file ends at the current position: after Seek(100) a file of 500 bytes keeps its first
  // 100, and one of 50 bytes is extended with zeros to 100.
  if (ftruncate(fd_, static_cast<off_t>(position_)) != 0) return LastError();
  return kDosOk;
}

DosError DosFile::GetStamp(DosStamp* stamp) const {
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::GetStamp, path_)) return injected;
  struct stat info;
  if (fstat(fd_, &info) != 0) return LastError();
  *stamp = DosStampFromFileTime(info.st_mtime);
  return kDosOk;
}

// A later write gives the file a new modification time, so the stamp has to be set after the last
// one.
DosError DosFile::SetStamp(DosStamp stamp) {
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::SetStamp, path_)) return injected;
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // DOS keeps no access time
  times[1].tv_sec = static_cast<time_t>(FileTimeFromDosStamp(stamp));
  times[1].tv_nsec = 0;
  if (futimens(fd_, times) != 0) return LastError();
  return kDosOk;
}

DosError DosFile::Sync() {
  if (fd_ < 0) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::Sync, path_)) return injected;
  if (fsync(fd_) != 0) {
    DosError error = LastError();
    // As in Write, an errno without an entry, such as EIO, is reported as a write fault.
    return error == kDosGeneralFailure ? kDosWriteFault : error;
  }
  return kDosOk;
}

void DosFile::StartWriteBack(uint64_t offset, uint64_t length) {
  if (fd_ < 0 || length == 0) return;
  sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
}

// Follows the open file itself, so the answer stays about it even after its name has been renamed
// or deleted. The result is cleared first, so a failure leaves no old identity behind.
DosError DosFile::CurrentIdentity(FileIdentity* identity) const {
  *identity = FileIdentity{};
  if (fd_ < 0) return kDosInvalidHandle;
  struct stat info;
  if (fstat(fd_, &info) != 0) return LastError();
  *identity = IdentityOf(info);
  return kDosOk;
}

DosError DosFile::Close() {
  if (fd_ < 0) return kDosInvalidHandle;
  // An injected fault only becomes the result; the descriptor is closed all the same. EINTR is not
  // counted as a failure, and the close is not repeated, because Linux has already released the
  // descriptor and its number may belong to another file. Path and identity keep their values
  // after the close.
  DosError result = CheckFault(FileOp::Close, path_);
  // The handle is given up even when the close reports an error, as DOS does.
  if (::close(fd_) != 0 && result == kDosOk && errno != EINTR) result = LastError();
  fd_ = -1;
  position_ = 0;
  readLimit_ = UINT64_MAX;
  return result;
}

DosError IdentifyFile(std::string_view dosPath, FileIdentity* identity) {
  *identity = FileIdentity{};
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Existing, &native)) return error;
  struct stat info;
  // stat follows symbolic links, so a link and its target have one identity and SameFile takes
  // them for the same file.
  if (stat(native.c_str(), &info) != 0) {
    return errno == ENOENT ? kDosFileNotFound : LastError();
  }
  *identity = IdentityOf(info);
  return kDosOk;
}

DosError DeleteFile(std::string_view dosPath) {
  if (DosError injected = CheckFault(FileOp::Delete, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Existing, &native)) return error;
  struct stat info;
  // lstat looks at a link itself, which is what unlink removes: a link to a directory can be
  // deleted, and the target's read-only state does not matter.
  if (lstat(native.c_str(), &info) != 0) return LastError();
  if (S_ISDIR(info.st_mode)) return kDosAccessDenied;
  // unlink needs rights on the directory only and would remove a file of mode 0444, so the DOS
  // rule has to be kept here.
  if (S_ISREG(info.st_mode) && IsReadOnly(info)) return kDosAccessDenied;
  if (unlink(native.c_str()) != 0) return LastError();
  NoteNameRemoved(native);
  return kDosOk;
}

DosError RenameFile(std::string_view fromPath, std::string_view toPath) {
  std::string from;
  std::string to;
  if (DosError error = ResolveRename(fromPath, toPath, &from, &to)) return error;
  // The kernel checks for the target and renames in one step, so a file created in between cannot
  // be overwritten.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Renamed(from, to);
  // EINVAL and ENOSYS mean that the flag or the call is not supported, which leads to the plain
  // rename below.
  const bool noReplaceFlag = errno != EINVAL && errno != ENOSYS;
  // EEXIST is not final, since the name found may be the source itself in other letters, as when
  // readme.txt is to become README.TXT.
  if (noReplaceFlag && errno != EEXIST) return LastError();
  struct stat source;
  struct stat target;
  if (lstat(from.c_str(), &source) != 0) return LastError();
  if (lstat(to.c_str(), &target) == 0) {
    // Another device or inode means that the name belongs to a different file, which must not be
    // overwritten.
    if (source.st_dev != target.st_dev || source.st_ino != target.st_ino) return kDosAccessDenied;
    // The same file under another spelling (the target was matched case-blind): give it the
    // name as written.
    std::string asWritten = JoinNative(DirectoryOfNative(to), FileNamePart(toPath));
    // The file already bears exactly this name, so there is nothing to rename and the cache needs
    // no notice.
    if (asWritten == from) return kDosOk;
    if (rename(from.c_str(), asWritten.c_str()) != 0) return LastError();
    return Renamed(from, asWritten);
  }
  // A file system without the no-replace flag: the check above has to do.
  if (rename(from.c_str(), to.c_str()) != 0) return LastError();
  return Renamed(from, to);
}

// Unlike RenameFile this takes the place of an existing file. The rename is one step, so whoever
// opens the name gets either the old or the new content; both paths must be on one file system,
// otherwise the result is 17.
DosError ReplaceFile(std::string_view fromPath, std::string_view toPath) {
  std::string from;
  std::string to;
  if (DosError error = ResolveRename(fromPath, toPath, &from, &to)) return error;
  struct stat target;
  // rename does not look at the target's own permissions and would replace a read-only file. A
  // target that does not exist passes.
  if (lstat(to.c_str(), &target) == 0 &&
      (S_ISDIR(target.st_mode) || (S_ISREG(target.st_mode) && IsReadOnly(target)))) {
    return kDosAccessDenied;
  }
  if (rename(from.c_str(), to.c_str()) != 0) return LastError();
  return Renamed(from, to);
}

// False also when either file cannot be identified, so it does not prove that two files differ.
bool SameFile(std::string_view pathA, std::string_view pathB) {
  FileIdentity a;
  FileIdentity b;
  return IdentifyFile(pathA, &a) == kDosOk && IdentifyFile(pathB, &b) == kDosOk && a.device == b.device &&
         a.inode == b.inode;
}

// Copies the time with its nanoseconds; going through GetStamp and SetStamp would round it down to
// two seconds and convert it through local time. Like SetStamp it belongs after the last write to
// the target.
DosError CopyModificationTime(const DosFile& from, DosFile& to) {
  if (!from.IsOpen() || !to.IsOpen()) return kDosInvalidHandle;
  if (DosError injected = CheckFault(FileOp::SetStamp, to.Path())) return injected;
  struct stat source;
  if (fstat(from.Handle(), &source) != 0) return LastError();
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1] = source.st_mtim;
  if (futimens(to.Handle(), times) != 0) return LastError();
  return kDosOk;
}

DosError MakeDirectory(std::string_view dosPath) {
  if (DosError injected = CheckFault(FileOp::MakeDir, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Create, &native)) return error;
  // The umask takes its bits from 0777. A name that already exists gives EEXIST and so access
  // denied.
  if (mkdir(native.c_str(), 0777) != 0) return LastError();
  NoteNameAdded(native);
  return kDosOk;
}

DosError RemoveDirectory(std::string_view dosPath) {
  if (DosError injected = CheckFault(FileOp::RemoveDir, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Existing, &native)) {
    return error == kDosFileNotFound ? kDosPathNotFound : error;
  }
  struct stat info;
  struct stat current;
  // Compared by device and inode, so the current directory is recognised under any spelling. Linux
  // would let rmdir remove it, while DOS refuses.
  if (stat(native.c_str(), &info) == 0 && stat(".", &current) == 0 &&
      info.st_dev == current.st_dev && info.st_ino == current.st_ino) {
    return kDosCurrentDirectory;
  }
  if (rmdir(native.c_str()) != 0) {
    // A directory that still holds entries gives 5, the name of a file gives 3.
    return errno == ENOENT ? kDosPathNotFound : LastError();
  }
  NoteNameRemoved(native);
  return kDosOk;
}

DosError GetCurrentDirectory(std::string* nativePath) {
  std::string buffer(256, '\0');
  // ERANGE means that the buffer is too small: a path of 300 characters fails with 256 bytes and
  // fits after one doubling to 512.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return LastError();
    buffer.resize(buffer.size() * 2);
  }
  // Cuts the string at the terminator; the unused rest of the buffer would otherwise stay in it as
  // zero bytes.
  buffer.resize(buffer.find('\0'));
  *nativePath = buffer;
  return kDosOk;
}

DosError SetCurrentDirectory(std::string_view dosPath) {
  if (DosError injected = CheckFault(FileOp::ChangeDir, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Existing, &native)) {
    return error == kDosFileNotFound ? kDosPathNotFound : error;
  }
  // The current directory belongs to the whole process, so relative native paths, and the empty
  // one that stands for it, mean another place from here on.
  if (chdir(native.c_str()) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? kDosPathNotFound : LastError();
  }
  return kDosOk;
}

DosError FreeDiskSpace(char driveLetter, uint64_t* freeBytes) {
  // The fault injector is asked with the drive as a path, "C:" for the letter C.
  std::string drive = std::string(1, driveLetter) + ":";
  if (DosError injected = CheckFault(FileOp::FreeSpace, drive)) return injected;
  std::string native;
  if (DosError error = DriveDirectory(driveLetter, &native)) return error;
  // Whatever stops the query, a mapped drive whose directory cannot be examined is reported as an
  // invalid drive.
  if (FreeBytesOf(native, freeBytes) != kDosOk) return kDosInvalidDrive;
  return kDosOk;
}

DosError FreeDiskSpaceAt(std::string_view dosPath, uint64_t* freeBytes) {
  if (DosError injected = CheckFault(FileOp::FreeSpace, dosPath)) return injected;
  std::string native;
  // Resolved as for creating, so space can be asked for a file that is still to be written.
  if (DosError error = ResolvePath(dosPath, ResolveFor::Create, &native)) return error;
  if (FreeBytesOf(native, freeBytes) == kDosOk) return kDosOk;
  // A file that does not exist yet: the disk of its directory.
  return FreeBytesOf(DirectoryOfNative(native), freeBytes);
}

}  // namespace kalmo::platform
