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

}  // namespace

DosError DosErrorFromErrno(int err) noexcept {
  for (const ErrnoMapping& m : kErrnoTable) {
    if (m.err == err) return m.dos;
  }
  return kDosGeneralFailure;
}

}  // namespace kalmo::platform
