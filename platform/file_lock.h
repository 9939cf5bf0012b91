// Advisory locks between kalmo processes (flock). A save holds an exclusive lock on the file it
// replaces, a list run a shared one on the files.bbs it reads, and every writer holds one on its
// temporary file while it writes it -- so that two kalmo processes never interleave on one
// file, and a sweep of left-over temporary files can tell a live writer's file from a dead
// one's. Other programs (the BBS, an upload processor) take no such locks: the locks order
// kalmo against kalmo only.
//
// A lock belongs to the file (the inode) that the name stood for when it was taken. A save
// puts a new file under the name, so whoever waited for the old one finds, once it has it,
// that the name stands for another file now, and takes the lock again on that one.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace kalmo::platform {

enum class LockKind { Shared, Exclusive };

// How long a lock is waited for before giving up with "access denied" (milliseconds): a save
// or the read of one area holds it for a moment only.
inline constexpr int kLockWaitMs = 10000;

// Locks the open descriptor fd, waiting up to waitMs (0: only tries).
//   0 locked; 5 another process holds a conflicting lock still; another DOS error when the
//   file system refuses locks altogether (then the caller goes on without one).
DosError LockDescriptor(int fd, LockKind kind, int waitMs);

// The lock on whatever file a DOS path names, held while the object lives.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock on the file the path names now (symlinks followed), waiting up to
  // kLockWaitMs. A name that holds no regular file has nothing to lock: 0, Held() false.
  //   0 locked (or nothing to lock); 5 another kalmo holds it longer than the wait.
  DosError Take(std::string_view dosPath, LockKind kind);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace kalmo::platform
