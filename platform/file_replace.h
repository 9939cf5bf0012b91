// Replacing a file whole. The new content is written to a temporary file in the same directory,
// flushed to the disk, and then takes the old name by a rename, so that at every moment the name
// holds the old content complete or the new content complete -- whatever ends the program on
// the way (a kill, a hang-up, a full disk, a crash). Every writer that rewrites a file in place
// goes through here: the files.bbs save, the file lists, statistics, directory list and report,
// KALMO.CTL and areafile.klm.
//
//   - The file keeps its spelling on disk (the DOS path is matched case-blind); a new file gets
//     its name as written.
//   - A symlink is followed: the file it points to is replaced and the link stays a link.
//   - The permission bits of the old file (and its owner and group, where the process may set
//     them) carry over to the new one.
//   - The backup, when one is asked for, holds the old content under the same spelling with
//     another extension in the same letter case (files.bbs -> files.bak). It is made before
//     the rename, as a hard link (or a copy, on a disk without links), and replaces an older
//     backup in one step. When another program removed the old file meanwhile, there is no
//     backup to make: the older backup stays and the new file takes the name all the same.
//   - Only a regular file is replaced: a directory, FIFO, device or socket of the name gives 5,
//     as does a read-only file (DOS never wrote over one).
//   - The temporary file is named "." + the name + ".kalmo-" + six random characters: hidden,
//     and a name DOS could not hold, so no directory search of the programs ever shows it.
//     It is locked (platform/file_lock.h) from its creation until it has taken the name or is
//     gone, and an unfinished replacement that is abandoned or destroyed removes it.
//   - What a killed writer left: the first replacement into a directory in a run removes the
//     temporary files of that pattern there that are older than the run's start and that no
//     running kalmo holds locked (SweepStaleTemporaries).
//   - When asked to (ReplaceOptions::unchangedSince), the file under the name is compared with
//     the state it had when it was read, immediately before the rename; another state stops
//     the commit with kReplaceTargetChanged and keeps the new content waiting, so that the
//     caller can ask before it writes over what another program changed.
//
// Faults: Begin asks the fault injector as Create, the writes as Write on the file's DOS path,
// then Commit as Sync, Close, Link (the backup), Rename and Sync (the directory).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo::platform {

// What a replacement does with the backup beside the file.
enum class BackupMode {
  None,  // nothing: no backup is made, an old one is left alone
  Keep,  // the old content becomes the backup (replacing an older backup)
  Drop,  // an older backup is removed once the new file is in place
};

struct ReplaceOptions {
  BackupMode backup = BackupMode::None;
  std::string backupExtension = ".BAK";  // as the programs name it
  // The state the file under the name must still have when the new content takes its place
  // (exists false: there must still be none); none: it is replaced whatever it is.
  std::optional<FileIdentity> unchangedSince = std::nullopt;
};

// What Commit returns when the file under the name is not in the state unchangedSince says:
// nothing was replaced, and the new content waits for OverwriteChanged() and another Commit,
// or for Abandon(). (No DOS error has this number.)
inline constexpr DosError kReplaceTargetChanged = 0xFFFE;

// Starts a new run for the sweep of left-over temporary files: from now on a temporary file
// counts as left over only when it is older than this moment, and every directory is swept
// again at its first replacement. The run starts with the process; tests that fork call it.
void MarkRunStart();

// Removes the temporary files of replacements (".NAME.kalmo-XXXXXX") that a killed kalmo left
// in a native directory: only those older than the start of the run and locked by no running
// kalmo. Each directory once in a run; Begin calls it.
void SweepStaleTemporaries(const std::string& nativeDirectory);

class FileReplacer {
 public:
  FileReplacer() = default;
  ~FileReplacer();  // an unfinished replacement is abandoned: the old file stays as it was
  FileReplacer(const FileReplacer&) = delete;
  FileReplacer& operator=(const FileReplacer&) = delete;

  // Starts replacing (or creating) the file at dosPath: File() is then open for writing the
  // new content from its start.
  //   0 started; 3 the directory is missing; 5 the name is a directory, FIFO, device, socket or
  //   read-only file, or the directory may not be written; 4 too many open files; 15 drive not
  //   mapped; 39 no room for the temporary file.
  DosError Begin(std::string_view dosPath, const ReplaceOptions& options = {});
  DosFile& File() { return file_; }
  const DosFile& File() const { return file_; }
  bool Active() const { return !temporary_.empty(); }

  // Puts the new content in place: flushed to the disk and closed (a failure of either is a
  // failure of the write), the file under the name compared with unchangedSince, the backup
  // made, renamed over the old name. *saved (when given) gets the identity of the file now
  // under the name.
  //   0 replaced; kReplaceTargetChanged (the new content waits, see above); otherwise the
  //   error of the step that failed: the old file is as it was and the temporary file is gone
  //   (the backup is as it was too, unless only the rename failed: then it holds the old file
  //   already); 6 when nothing was begun.
  DosError Commit(FileIdentity* saved = nullptr);
  // Commit for several replacements at once, so that the waits for the disk are paid once:
  // first every file is flushed to the disk, side by side on threads of their own (the device
  // merges the flushes), then each is closed and renamed over its name in the order given, and
  // last each directory that got a new name is flushed once. Each file on its own is the old
  // version or the new one whole at every moment, as with Commit. (*results)[i] is what Commit
  // would have returned for replacers[i] (unchangedSince is not waited for: a changed file
  // gives kReplaceTargetChanged and stays waiting). Faults are asked in the same order on the
  // calling thread: Sync of each file, Close of each, Link and Rename of each, Sync of each
  // directory.
  static void CommitTogether(std::span<FileReplacer* const> replacers, std::vector<DosError>* results);
  // After kReplaceTargetChanged: the next Commit replaces the file as it is now.
  void OverwriteChanged() { unchangedSince_.reset(); }
  // Drops the new content; the old file stays as it was.
  void Abandon();

  // The native path replaced (symlinks followed), valid from Begin on.
  const std::string& TargetPath() const { return target_; }

 private:
  DosError MakeBackup();
  // The steps of Commit: the file flushed and closed (Seal, with the flush's result given when
  // it was done already), then the name given to it (Install) and, when asked, its directory
  // flushed.
  DosError Seal(const DosError* synced);
  DosError Install(bool syncDirectory);
  void ReleaseTemporaryLock();

  DosFile file_;
  std::string dosPath_;
  std::string target_;     // native path of the file replaced
  std::string temporary_;  // native path of the new content until the rename
  std::string backup_;     // native path of the backup
  BackupMode backupMode_ = BackupMode::None;
  std::optional<FileIdentity> unchangedSince_;
  FileIdentity written_;  // the new content once it is flushed and closed
  int lockFd_ = -1;       // holds the temporary file's lock after the file itself is closed
};

}  // namespace kalmo::platform
