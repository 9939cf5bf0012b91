// The DOS error number for each POSIX failure the platform layer can meet.
#include "platform/dos_error.h"

#include <cerrno>

namespace kalmo::platform {

namespace {

struct ErrnoMapping {
  int err;
  DosError dos;
};

// EEXIST and ENOTEMPTY are what DOS calls access denied: a rename or mkdir onto an existing
// name, or removing a directory that still holds files. ENXIO is a FIFO or device opened
// without blocking that has nobody at its other end: a file that cannot be opened. EFBIG (a
// file grown past the size limit) is a write that could not write every byte, as on a full
// disk.
constexpr ErrnoMapping kErrnoTable[] = {
    {EACCES, kDosAccessDenied},   {EPERM, kDosAccessDenied},      {EROFS, kDosAccessDenied},
    {EISDIR, kDosAccessDenied},   {ETXTBSY, kDosAccessDenied},    {EBUSY, kDosAccessDenied},
    {EEXIST, kDosAccessDenied},   {ENOTEMPTY, kDosAccessDenied},  {ENOENT, kDosFileNotFound},
    {ENOTDIR, kDosPathNotFound},  {ENAMETOOLONG, kDosPathNotFound},
    {EMFILE, kDosTooManyOpenFiles}, {ENFILE, kDosTooManyOpenFiles},
    {ENXIO, kDosAccessDenied},    {ENOSPC, kDosDiskFull},         {EDQUOT, kDosDiskFull},
    {EFBIG, kDosDiskFull},        {EXDEV, kDosNotSameDevice},
};

struct ErrorMeaning {
  DosError dos;
  const char* words;
};

constexpr ErrorMeaning kMeaningTable[] = {
    {kDosInvalidFunction, "invalid function"},
    {kDosFileNotFound, "file not found"},
    {kDosPathNotFound, "path not found"},
    {kDosTooManyOpenFiles, "too many open files"},
    {kDosAccessDenied, "access denied"},
    {kDosInvalidHandle, "invalid handle"},
    {kDosInsufficientMemory, "not enough memory"},
    {kDosInvalidDrive, "invalid drive"},
    {kDosCurrentDirectory, "is the current directory"},
    {kDosNotSameDevice, "not the same device"},
    {kDosNoMoreFiles, "no more files"},
    {kDosWriteFault, "write fault"},
    {kDosReadFault, "read fault"},
    {kDosGeneralFailure, "general failure"},
    {kDosSharingViolation, "sharing violation"},
    {kDosDiskFull, "disk full"},
    {kDosFileExists, "file exists"},
    {kDosCannotMake, "cannot make directory entry"},
};

}  // namespace

const char* DosErrorMeaning(DosError error) noexcept {
  for (const ErrorMeaning& m : kMeaningTable) {
    if (m.dos == error) return m.words;
  }
  return "error";
}

std::string DosErrorText(DosError error) {
  return std::to_string(error) + " (" + DosErrorMeaning(error) + ")";
}

DosError DosErrorFromErrno(int err) noexcept {
  for (const ErrnoMapping& m : kErrnoTable) {
    if (m.err == err) return m.dos;
  }
  return kDosGeneralFailure;
}

}  // namespace kalmo::platform
