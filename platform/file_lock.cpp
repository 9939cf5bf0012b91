// Advisory locks with flock: waiting for a lock a bounded time, and a lock that follows a file
// replaced under its name.
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/dos_path.h"

namespace kalmo::platform {

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(20);

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

DosError LockDescriptor(int fd, LockKind kind, int waitMs) {
  const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (flock(fd, operation) == 0) return kDosOk;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return kDosInvalidFunction;
    if (std::chrono::steady_clock::now() >= deadline) return kDosAccessDenied;
    std::this_thread::sleep_for(kRetryPause);
  }
}

DosError FileLock::Take(std::string_view dosPath, LockKind kind) {
  Release();
  std::string native;
  if (ResolvePath(dosPath, ResolveFor::Existing, &native) != kDosOk) return kDosOk;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockWaitMs);
  for (;;) {
    // O_NONBLOCK: a FIFO of the name must not hang the open (it is not locked anyway).
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return kDosOk;
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return kDosOk;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const DosError error = LockDescriptor(fd, kind, static_cast<int>(std::max<long>(left.count(), 0)));
    if (error != kDosOk) {
      ::close(fd);
      // A file system without locks: the file is used without one, as before locks were.
      return error == kDosAccessDenied ? error : kDosOk;
    }
    struct stat now;
    if (stat(native.c_str(), &now) == 0 && SameInode(now, opened)) {
      fd_ = fd;
      return kDosOk;
    }
    // The file was replaced (or removed) while the lock was waited for: the name's new file.
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) return kDosAccessDenied;
  }
}

void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace kalmo::platform
