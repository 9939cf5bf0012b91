// Replacing a file whole through a temporary file, fsync and rename, with an optional backup
// made before the rename, a check that the file was not changed meanwhile, and the sweep of
// temporary files that killed writers left.
#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/dos_path.h"
#include "platform/fault_injection.h"
#include "platform/path_lookup.h"

namespace kalmo::platform {

namespace {

constexpr int kMaxLinksFollowed = 40;
constexpr size_t kMaxNameInTemporary = 200;  // keeps the temporary name within NAME_MAX
constexpr int kNameAttempts = 16;
constexpr std::string_view kTemporaryMark = ".kalmo-";
constexpr size_t kRandomPart = 6;  // the XXXXXX of mkostemp

// The start of the run and the directories swept in it. The time is the kernel's, as the file
// times it is compared with are.
struct SweepState {
  timespec runStart{};
  std::set<std::string> swept;
};

SweepState& Sweep() {
  static SweepState state = [] {
    SweepState fresh;
    clock_gettime(CLOCK_REALTIME, &fresh.runStart);
    return fresh;
  }();
  return state;
}

// The process's start is the run's start, whenever the first replacement comes.
[[maybe_unused]] const bool kRunStartTaken = (Sweep(), true);

bool IsAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "." + a name + ".kalmo-" + six letters or digits: the temporary files made here.
bool IsTemporaryName(std::string_view name) {
  const size_t tail = kTemporaryMark.size() + kRandomPart;
  if (name.size() < 2 + tail || name.front() != '.') return false;
  if (name.substr(name.size() - tail, kTemporaryMark.size()) != kTemporaryMark) return false;
  for (char c : name.substr(name.size() - kRandomPart))
    if (!IsAlphanumeric(c)) return false;
  return true;
}

// File times are taken from a coarse clock that may lag the one read at the run's start by a
// few milliseconds: a file counts as older only when it is older by a margin.
constexpr time_t kAgeMarginSeconds = 2;

bool OlderThan(const struct timespec& time, const struct timespec& start) {
  const time_t limit = start.tv_sec - kAgeMarginSeconds;
  return time.tv_sec < limit || (time.tv_sec == limit && time.tv_nsec < start.tv_nsec);
}

// Removes one left-over temporary file: a regular file, older than the run, that nobody holds
// locked (its writer died). The lock taken here keeps a writer that starts meanwhile out.
void RemoveIfLeftOver(const std::string& path, const struct timespec& runStart) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened;
  struct stat named;
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && OlderThan(opened.st_mtim, runStart) &&
      flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 &&
      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
    unlink(path.c_str());
  ::close(fd);
}

DosError LastError() { return DosErrorFromErrno(errno); }

// A missing directory where a new file was to go is "path not found".
DosError CreateError() { return errno == ENOENT ? kDosPathNotFound : LastError(); }

bool IsReadOnly(const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string NameOfNative(const std::string& native) {
  size_t slash = native.rfind('/');
  return slash == std::string::npos ? native : native.substr(slash + 1);
}

// The native path a name finally stands for once every symlink on it is followed (the last
// link may point to a file that does not exist yet).
//   0 followed; 5 too many links.
DosError FollowLinks(std::string native, std::string* target) {
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    struct stat info;
    if (lstat(native.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = native;
      return kDosOk;
    }
    char link[PATH_MAX];
    ssize_t length = readlink(native.c_str(), link, sizeof link - 1);
    if (length < 0) return LastError();
    std::string pointed(link, static_cast<size_t>(length));
    native = pointed.starts_with('/') ? pointed : JoinNative(DirectoryOfNative(native), pointed);
  }
  return kDosAccessDenied;
}

// "dir/.NAME.kalmo-XXXXXX" beside native, for mkostemp.
std::string TemporaryTemplate(const std::string& native) {
  return JoinNative(DirectoryOfNative(native),
                    "." + NameOfNative(native).substr(0, kMaxNameInTemporary) + ".kalmo-XXXXXX");
}

// Creates a fresh temporary file beside native, readable and writable by its owner only, and
// locked (a new file's lock is always had).
//   0 (*fd, *path); the error of the create.
DosError CreateTemporary(const std::string& native, int* fd, std::string* path) {
  std::string name = TemporaryTemplate(native);
  int made = mkostemp(name.data(), O_CLOEXEC);
  if (made < 0) return CreateError();
  flock(made, LOCK_EX | LOCK_NB);
  *fd = made;
  *path = name;
  return kDosOk;
}

// The permission bits a new file gets (0666 less the umask).
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Gives fd the permissions, owner and group of the file it replaces. Owner and group are set
// only where the process may (root; or a group the user is in); failing that they stay the
// process's own.
void CarryOverAttributes(int fd, const struct stat* old) {
  if (old == nullptr) {
    fchmod(fd, NewFileMode());
    return;
  }
  if (fchown(fd, old->st_uid, old->st_gid) != 0 &&
      fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0)
    errno = 0;  // the process's own owner and group stay
  fchmod(fd, old->st_mode & 07777);
}

// Flushes a directory's entries (the rename) to the disk. Best effort: the rename has
// happened either way.
void SyncDirectory(const std::string& directory, std::string_view dosPath) {
  if (CheckFault(FileOp::Sync, DirectoryPart(dosPath)) != kDosOk) return;
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

// Copies the file at from into a new file at to (which must not exist), flushed to the disk,
// with from's permission bits.
//   0 copied; the error of the step that failed (a part-made copy is removed).
DosError CopyFile(const std::string& from, const std::string& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return LastError();
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    DosError error = LastError();
    ::close(in);
    return error;
  }
  DosError error = kDosOk;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = kDosReadFault;
      break;
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got && error == kDosOk;) {
      ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) error = put < 0 ? LastError() : kDosDiskFull;
      else done += put;
    }
    if (error != kDosOk) break;
  }
  struct stat info;
  if (error == kDosOk && fstat(in, &info) == 0) fchmod(out, info.st_mode & 07777);
  if (error == kDosOk && fsync(out) != 0) error = LastError();
  if (::close(out) != 0 && error == kDosOk) error = LastError();
  ::close(in);
  if (error != kDosOk) unlink(to.c_str());
  return error;
}

// A second name for a file.
//   0 linked; 80 the name is taken; 1 the disk makes no links (FAT); another DOS error.
DosError LinkFile(const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) == 0) return kDosOk;
  if (errno == EEXIST) return kDosFileExists;
  if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS)
    return kDosInvalidFunction;
  return LastError();
}

// A name beside native that nothing has (for the backup's hard link before it takes its
// place). mkostemp makes it unique; it is given up again at once.
DosError FreeTemporaryName(const std::string& native, std::string* path) {
  int fd = -1;
  if (DosError error = CreateTemporary(native, &fd, path)) return error;
  ::close(fd);
  unlink(path->c_str());
  return kDosOk;
}

// Removes the regular files of the directory whose names equal the name of keep but for letter
// case (keep itself too, when it is not there to be kept): older backups, however spelt.
void RemoveOtherSpellings(const std::string& keep, bool keepItself) {
  const std::string directory = DirectoryOfNative(keep);
  const std::string name = NameOfNative(keep);
  struct stat kept = {};
  if (keepItself && stat(keep.c_str(), &kept) != 0) return;
  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (listing == nullptr) return;
  while (dirent* entry = readdir(listing)) {
    std::string_view other(entry->d_name);
    if ((keepItself && other == name) || !EqualsIgnoringAsciiCase(other, name)) continue;
    const std::string path = JoinNative(directory, other);
    struct stat info;
    // On a case-blind disk the other spelling is the kept backup itself.
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        (!keepItself || info.st_dev != kept.st_dev || info.st_ino != kept.st_ino))
      unlink(path.c_str());
  }
  closedir(listing);
}

}  // namespace

void MarkRunStart() {
  SweepState& state = Sweep();
  clock_gettime(CLOCK_REALTIME, &state.runStart);
  state.swept.clear();
}

void SweepStaleTemporaries(const std::string& nativeDirectory) {
  SweepState& state = Sweep();
  if (!state.swept.insert(nativeDirectory).second) return;
  DIR* listing = opendir(nativeDirectory.empty() ? "." : nativeDirectory.c_str());
  if (listing == nullptr) return;
  std::vector<std::string> found;
  while (dirent* entry = readdir(listing))
    if (IsTemporaryName(entry->d_name)) found.push_back(JoinNative(nativeDirectory, entry->d_name));
  closedir(listing);
  for (const std::string& path : found) RemoveIfLeftOver(path, state.runStart);
}

FileReplacer::~FileReplacer() { Abandon(); }

DosError FileReplacer::Begin(std::string_view dosPath, const ReplaceOptions& options) {
  Abandon();
  if (DosError injected = CheckFault(FileOp::Create, dosPath)) return injected;
  std::string native;
  if (DosError error = ResolvePath(dosPath, ResolveFor::Create, &native)) return error;
  std::string target;
  if (DosError error = FollowLinks(native, &target)) return error;

  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || IsReadOnly(old))) return kDosAccessDenied;

  SweepStaleTemporaries(DirectoryOfNative(target));
  int fd = -1;
  std::string temporary;
  if (DosError error = CreateTemporary(target, &fd, &temporary)) return error;
  CarryOverAttributes(fd, exists ? &old : nullptr);

  file_.Attach(fd, dosPath);
  lockFd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  dosPath_ = std::string(dosPath);
  target_ = target;
  temporary_ = temporary;
  unchangedSince_ = options.unchangedSince;
  const std::string backupName = WithExtensionInSameCase(NameOfNative(target), options.backupExtension);
  backup_ = JoinNative(DirectoryOfNative(target), backupName);
  // A file that has the backup's extension itself is never its own backup.
  backupMode_ = EqualsIgnoringAsciiCase(backupName, NameOfNative(target)) ? BackupMode::None
                                                                         : options.backup;
  return kDosOk;
}

DosError FileReplacer::MakeBackup() {
  const std::string backupDosPath = DirectoryPart(dosPath_) + NameOfNative(backup_);
  // 1 (invalid function) is a disk that cannot make links, so the backup is a copy.
  const DosError injected = CheckFault(FileOp::Link, dosPath_, backupDosPath);
  if (injected != kDosOk && injected != kDosInvalidFunction) return injected;
  std::string staged;
  DosError error = kDosFileExists;
  for (int attempt = 0; attempt < kNameAttempts && error == kDosFileExists; ++attempt) {
    if ((error = FreeTemporaryName(backup_, &staged)) != kDosOk) return error;
    error = injected == kDosOk ? LinkFile(target_, staged) : injected;
    if (error == kDosInvalidFunction) error = CopyFile(target_, staged);
  }
  // Another program removed the old file meanwhile: there is nothing left to keep, and the new
  // file still takes the name.
  struct stat old;
  if (error == kDosFileNotFound && lstat(target_.c_str(), &old) != 0 && errno == ENOENT) return kDosOk;
  if (error != kDosOk) return error;
  if (rename(staged.c_str(), backup_.c_str()) != 0) {
    error = LastError();
    unlink(staged.c_str());
    return error;
  }
  RemoveOtherSpellings(backup_, true);
  return kDosOk;
}

DosError FileReplacer::Commit(FileIdentity* saved) {
  if (!Active()) return kDosInvalidHandle;
  if (DosError error = Seal(nullptr)) return error;
  const DosError error = Install(true);
  if (error == kDosOk && saved != nullptr) *saved = written_;
  return error;
}

DosError FileReplacer::Seal(const DosError* synced) {
  if (!file_.IsOpen()) return kDosOk;
  DosError error = synced != nullptr ? *synced : file_.Sync();
  if (error == kDosOk) error = file_.CurrentIdentity(&written_);
  const DosError closed = file_.Close();
  if (error == kDosOk) error = closed;
  if (error != kDosOk) Abandon();
  return error;
}

void FileReplacer::CommitTogether(std::span<FileReplacer* const> replacers, std::vector<DosError>* results) {
  results->assign(replacers.size(), kDosOk);
  // The flushes: faults first, in order, then the disk's work side by side.
  std::vector<DosError> synced(replacers.size(), kDosOk);
  std::vector<std::thread> flushes;
  for (size_t i = 0; i < replacers.size(); ++i) {
    FileReplacer& replacer = *replacers[i];
    if (!replacer.Active()) {
      (*results)[i] = kDosInvalidHandle;
      continue;
    }
    if (!replacer.file_.IsOpen()) continue;
    synced[i] = CheckFault(FileOp::Sync, replacer.file_.Path());
    if (synced[i] != kDosOk) continue;
    auto flush = [&synced, i, fd = replacer.file_.Handle()] {
      if (fsync(fd) != 0) {
        const DosError error = DosErrorFromErrno(errno);
        synced[i] = error == kDosGeneralFailure ? kDosWriteFault : error;
      }
    };
    try {
      flushes.emplace_back(flush);
    } catch (const std::system_error&) {
      flush();  // no thread to be had: this one waits for it
    }
  }
  for (std::thread& flush : flushes) flush.join();
  for (size_t i = 0; i < replacers.size(); ++i)
    if ((*results)[i] == kDosOk) (*results)[i] = replacers[i]->Seal(&synced[i]);
  // The names, in order; then each directory once.
  std::vector<std::pair<std::string, std::string>> directories;  // native, a DOS path in it
  for (size_t i = 0; i < replacers.size(); ++i) {
    if ((*results)[i] != kDosOk) continue;
    FileReplacer& replacer = *replacers[i];
    const std::string directory = DirectoryOfNative(replacer.target_);
    const std::string dosPath = replacer.dosPath_;
    (*results)[i] = replacer.Install(false);
    if ((*results)[i] != kDosOk) continue;
    bool known = false;
    for (const auto& seen : directories) known |= seen.first == directory;
    if (!known) directories.emplace_back(directory, dosPath);
  }
  for (const auto& [directory, dosPath] : directories) SyncDirectory(directory, dosPath);
}

DosError FileReplacer::Install(bool syncDirectory) {
  // The file as it is immediately before the rename: another program may have written it
  // while the new content was being written and flushed.
  if (unchangedSince_) {
    FileIdentity now;
    IdentifyFile(dosPath_, &now);
    if (!(now == *unchangedSince_)) return kReplaceTargetChanged;
  }
  struct stat old;
  const bool targetExists = stat(target_.c_str(), &old) == 0;
  DosError error = kDosOk;
  if (targetExists && backupMode_ == BackupMode::Keep) error = MakeBackup();
  if (error == kDosOk) error = CheckFault(FileOp::Rename, dosPath_);
  if (error == kDosOk && rename(temporary_.c_str(), target_.c_str()) != 0) error = LastError();
  if (error != kDosOk) {
    Abandon();
    return error;
  }
  temporary_.clear();
  ReleaseTemporaryLock();
  NoteNameAdded(target_);
  if (backupMode_ == BackupMode::Drop) RemoveOtherSpellings(backup_, false);
  if (syncDirectory) SyncDirectory(DirectoryOfNative(target_), dosPath_);
  return kDosOk;
}

void FileReplacer::Abandon() {
  if (file_.IsOpen()) file_.Close();
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  ReleaseTemporaryLock();
  unchangedSince_.reset();
}

void FileReplacer::ReleaseTemporaryLock() {
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}

}  // namespace kalmo::platform
