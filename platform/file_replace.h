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
//
// Faults: Begin asks the fault injector as Create, the writes as Write on the file's DOS path,
// then Commit as Sync, Close, Link (the backup), Rename and Sync (the directory).
#pragma once

#include <string>
#include <string_view>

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
};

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

  // Puts the new content in place: flushed to the disk, the backup made, renamed over the old
  // name. *saved (when given) gets the identity of the file now under the name.
  //   0 replaced; otherwise the error of the step that failed: the old file is as it was and
  //   the temporary file is gone (the backup is as it was too, unless only the rename failed:
  //   then it holds the old file already); 6 when nothing was begun.
  DosError Commit(FileIdentity* saved = nullptr);
  // Drops the new content; the old file stays as it was.
  void Abandon();

  // The native path replaced (symlinks followed), valid from Begin on.
  const std::string& TargetPath() const { return target_; }

 private:
  DosError MakeBackup();

  DosFile file_;
  std::string dosPath_;
  std::string target_;     // native path of the file replaced
  std::string temporary_;  // native path of the new content until the rename
  std::string backup_;     // native path of the backup
  BackupMode backupMode_ = BackupMode::None;
  bool targetExists_ = false;
};

}  // namespace kalmo::platform
