// Files opened the DOS way: every operation returns a DOS error number (0 = success).
// Sharing modes of the DOS open call are accepted by the callers' documentation only; here they
// have no effect, so "in use by another process" shows up as access denied (5).
// Every operation passes through the fault injector (platform/fault_injection.h).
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

class DosFile {
 public:
  DosFile() = default;
  ~DosFile();  // closes an open file, ignoring errors
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;

  // Opens an existing file. 2/3 missing, 5 access denied or a directory, 4 too many open files.
  DosError Open(std::string_view dosPath, OpenMode mode);
  // Creates a file (truncating an existing one), opened for reading and writing.
  DosError Create(std::string_view dosPath);

  // Reads up to count bytes; *got < count only at the end of the file (not an error).
  DosError Read(void* buffer, uint32_t count, uint32_t* got);
  // Writes count bytes; when fewer could be written (disk full) *written says how many and the
  // result is 39.
  DosError Write(const void* buffer, uint32_t count, uint32_t* written);
  DosError Seek(uint32_t position);
  DosError SeekToEnd();
  uint32_t Position() const { return position_; }
  DosError Size(uint32_t* size) const;
  DosError Truncate();  // cuts the file at the current position
  DosError GetStamp(DosStamp* stamp) const;
  DosError SetStamp(DosStamp stamp);
  DosError Close();

  bool IsOpen() const { return fd_ >= 0; }
  int Handle() const { return fd_; }           // shown in some messages, as DOS showed its handle
  const std::string& Path() const { return path_; }  // the DOS path it was opened with

 private:
  int fd_ = -1;
  uint32_t position_ = 0;
  std::string path_;
};

// Whole-file operations.
DosError DeleteFile(std::string_view dosPath);
DosError RenameFile(std::string_view fromPath, std::string_view toPath);  // 5 when the target exists
DosError MakeDirectory(std::string_view dosPath);
DosError RemoveDirectory(std::string_view dosPath);
DosError GetCurrentDirectory(std::string* nativePath);
DosError SetCurrentDirectory(std::string_view dosPath);

// Free space of the disk that holds drive letter X (its KALMO_DRIVE_X directory); 15 when the
// drive is not mapped.
DosError FreeDiskSpace(char driveLetter, uint64_t* freeBytes);
// Free space of the disk holding a path.
DosError FreeDiskSpaceAt(std::string_view dosPath, uint64_t* freeBytes);

}  // namespace kalmo::platform
