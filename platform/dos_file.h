// Files opened the DOS way: every operation returns a DOS error number (0 = success).
// Sharing modes of the DOS open call are accepted by the callers' documentation only; here they
// have no effect, so "in use by another process" shows up as access denied (5).
// A file is read-only, as the DOS attribute was, when none of its permission bits allows
// writing: it cannot be opened for writing, created over or deleted (5), even by root.
// Only regular files are opened: a FIFO, a device or a socket of the name is refused without
// waiting for it, with the error an unreadable file gives (5), so that nothing outside can hang
// a run or feed it endless bytes. A file opened for reading is read up to the size it had when
// it was opened, however much it grows meanwhile.
// Every operation passes through the fault injector (platform/fault_injection.h) before it
// touches the disk; an operation on an open file gives it the path the file was opened with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace kalmo::platform {

enum class OpenMode : uint8_t { Read = 0, Write = 1, ReadWrite = 2 };

// DOS packed date and time as one 32-bit value: time in the low word (hours << 11 |
// minutes << 5 | seconds / 2), date in the high word ((year - 1980) << 9 | month << 5 | day).
using DosStamp = uint32_t;

// What tells one state of a file on disk from another: the file itself (device and inode), its
// size and its modification time to the nanosecond. A file that is not there has exists false
// and nothing else set.
struct FileIdentity {
  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path names now, symlinks followed.
//   0 it exists; 2 or 3 it does not (exists false); 15 drive not mapped.
DosError IdentifyFile(std::string_view dosPath, FileIdentity* identity);

class DosFile {
 public:
  DosFile() = default;
  ~DosFile();  // closes an open file, ignoring errors
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;

  // Opens an existing file (an open file is closed first). 0 opened; 2/3 missing; 5 access
  // denied, a directory, FIFO, device or socket, or a read-only file opened for writing; 4 too
  // many open files; 15 drive not mapped.
  DosError Open(std::string_view dosPath, OpenMode mode);
  // Creates a file (truncating an existing one), opened for reading and writing; a new file
  // gets its name as written. 0 created; 3 directory missing; 5 a directory, FIFO, device,
  // socket or read-only file of that name, or no permission; 4 too many open files; 15 drive
  // not mapped.
  DosError Create(std::string_view dosPath);
  // Opens a file for writing at its end, creating it when it is missing; every write goes to
  // the end of the file as it is then, so several programs can append to one file and nothing
  // in it is ever written over. Results as for Open.
  DosError OpenForAppend(std::string_view dosPath);

  // The operations on an open file return 6 (invalid handle) when no file is open.
  // Reads up to count bytes; *got < count only at the end of the file (not an error).
  DosError Read(void* buffer, uint32_t count, uint32_t* got);
  // Writes count bytes; when fewer could be written (disk full) *written says how many and the
  // result is 39.
  DosError Write(const void* buffer, uint32_t count, uint32_t* written);
  DosError Seek(uint32_t position);
  DosError SeekToEnd();
  uint32_t Position() const { return position_; }
  DosError Size(uint32_t* size) const;  // sizes above 4 GB show as 0xFFFFFFFF
  DosError Truncate();  // cuts the file at the current position
  // The modification time as a local-time DOS stamp (limits as for ToDosStamp, clock.h).
  DosError GetStamp(DosStamp* stamp) const;
  // Sets the modification time from a local-time DOS stamp (the access time is left alone).
  DosError SetStamp(DosStamp stamp);
  // Makes the disk hold everything written so far (fsync).
  DosError Sync();
  // Asks the kernel to start writing these bytes to the disk now, without waiting for it
  // (sync_file_range), so that a later Sync finds them written. Best effort, no result.
  void StartWriteBack(uint64_t offset, uint64_t length);
  // The file as it is now.
  DosError CurrentIdentity(FileIdentity* identity) const;
  // Closes the file; the handle is given up even when an error is reported.
  DosError Close();

  bool IsOpen() const { return fd_ >= 0; }
  int Handle() const { return fd_; }           // shown in some messages, as DOS showed its handle
  const std::string& Path() const { return path_; }  // the DOS path it was opened with
  // The file as it was when it was opened (for a file opened for reading: the state its
  // content was read from).
  const FileIdentity& IdentityAtOpen() const { return identity_; }

 private:
  friend class FileReplacer;
  // Takes over a descriptor the platform layer opened itself; dosPath is the path faults and
  // messages name it by.
  void Attach(int fd, std::string_view dosPath);

  int fd_ = -1;
  uint32_t position_ = 0;
  std::string path_;
  FileIdentity identity_;
  // Reads stop here: the size at open for a file opened for reading (none for a file that
  // showed no size, as the pseudo files of /proc do), otherwise none.
  uint64_t readLimit_ = UINT64_MAX;
};

// Whole-file operations. Each can also give 15 for a drive that is not mapped.
//   0 deleted; 2 no such file; 3 directory missing; 5 a directory, a read-only file, or no
//   permission.
DosError DeleteFile(std::string_view dosPath);
// Renames or moves a file or directory on the same disk; never overwrites. Renaming a file onto
// its own name in other letter case gives it the new spelling.
//   0 renamed; 2 no source; 3 target directory missing; 5 the target exists (or no
//   permission); 17 the target is on another file system.
DosError RenameFile(std::string_view fromPath, std::string_view toPath);
// Renames fromPath to toPath on the same disk; a file of the target name is replaced, with no
// moment in which neither is there, and keeps its on-disk spelling (the target name is matched
// case-blind as everywhere).
//   0 renamed; 2 no source; 3 the target's directory is missing; 5 the target is a directory
//   or a read-only file, or no permission; 17 the target is on another file system; 15 a
//   drive is not mapped. Asks the fault injector as a Rename.
DosError ReplaceFile(std::string_view fromPath, std::string_view toPath);

// True when both paths exist and name one file on disk: two spellings of one name, two
// directories that are one, or hard links.
bool SameFile(std::string_view pathA, std::string_view pathB);

// Gives the open file `to` the modification time of the open file `from`, exactly (a DOS stamp
// would round it to two seconds). Asks the fault injector as a SetStamp on `to`.
//   0 done; 6 a file is not open; the DOS error otherwise.
DosError CopyModificationTime(const DosFile& from, DosFile& to);

//   0 made; 3 parent missing; 5 the name exists (in any letter case) or no permission.
DosError MakeDirectory(std::string_view dosPath);
//   0 removed; 3 missing or not a directory; 5 not empty or no permission; 16 it is the
//   current directory.
DosError RemoveDirectory(std::string_view dosPath);
// The native path of the current directory.
DosError GetCurrentDirectory(std::string* nativePath);
//   0 changed; 3 missing or not a directory.
DosError SetCurrentDirectory(std::string_view dosPath);

// Free space of the disk that holds drive letter X (its KALMO_DRIVE_X directory); 15 when the
// drive is not mapped (unset or empty) or its directory cannot be asked.
DosError FreeDiskSpace(char driveLetter, uint64_t* freeBytes);
// Free space of the disk holding a path (which need not exist yet); 3 when its directory is
// missing.
DosError FreeDiskSpaceAt(std::string_view dosPath, uint64_t* freeBytes);

}  // namespace kalmo::platform
