// Loading an area's files.bbs into the document and saving it back, creating a new files.bbs
// from headtext.klm, and importing a text file's lines into the document. The screen stays out:
// every question and message goes through FilesBbsDialogs, which the editor's dialog windows
// implement.
//
// Nothing the sysop had on disk is lost by a save: the new content replaces the old file whole
// (platform/file_replace.h), so the files.bbs name holds the old or the new file complete
// whatever ends the program on the way, and a change made on disk since the load is not written
// over without asking.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "filesbbs/filesbbs_document.h"
#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo {

// The questions and messages of loading and saving.
class FilesBbsDialogs {
 public:
  virtual ~FilesBbsDialogs() = default;
  // files.bbs was not found (DOS error 2). true when the operator had it created (the
  // implementation calls CreateFilesBbsFromHeadText); the load then tries again.
  virtual bool FilesBbsMissing(const std::string& filesBbsPath) = 0;
  // The directory is missing (DOS error 3). true when the operator had it created
  // (CreateAreaDirectory); the load then tries again.
  virtual bool PathMissing(const std::string& path) = 0;
  // DOS error 4 while opening the named file.
  virtual void TooManyFiles(const std::string& name) = 0;
  // DOS error 5 (or 162) for the named file or path.
  virtual void AccessDenied(const std::string& name) = 0;
  // DOS error e while saving to path: a new path to save to, or "" to give up.
  virtual std::string SaveError(const std::string& path, platform::DosError e) = 0;
  // The file is open and its lines are being read ("Loading Files.Bbs : " + path).
  virtual void LoadingStarted(const std::string& path) { (void)path; }
  // The files.bbs on disk is not the one loaded (or last saved) any more: another program
  // changed, replaced or removed it. true to write over it; false leaves it and the document
  // as they are.
  virtual bool ChangedOnDisk(const std::string& filesBbsPath) = 0;
  // The files.bbs just loaded had count lines longer than a line holds (150 characters, file
  // lines in the standard layout); the first of them is line firstLine of the document. Each
  // was kept whole, split into continuation lines under it (filesbbs/long_lines.h).
  virtual void LongLinesKept(const std::string& filesBbsPath, int count, uint32_t firstLine) {
    (void)filesBbsPath;
    (void)count;
    (void)firstLine;
  }
  // The ".$$$" work file of a save by an older version (or one cut short) is beside the
  // files.bbs being loaded. It may hold the only whole copy of an older files.bbs: it is
  // kept, and the operator is told.
  virtual void WorkFileLeftOver(const std::string& workFilePath) { (void)workFilePath; }
};

struct LoadOptions {
  bool strip255 = false;  // "sTrip char #255": character 255 becomes a blank
};

enum class LoadResult {
  Loaded,   // the document holds the file; CurrentLine 1, Modified false
  Failed,   // not loaded (the dialogs have said why, or the error has no message); the
            // document is reset and the editor ends
  TooLong,  // the file does not fit in the memory the document may take (its memory
            // limit): the caller says "File is too long to edit with KALMO"; the document is
            // reset
};

// Reads files.bbs into the document (it is reset first). Line ends are CR LF, a lone CR or a
// lone LF; a final Ctrl-Z is dropped. The read that meets the end of the file stores one empty
// line after the last line. File lines are put in the standard layout. A line longer than 150
// characters (after the standard layout) loses nothing: it goes on in continuation lines, and
// LongLinesKept says how many there were. downloadPath is the directory offered to PathMissing
// ("" means the directory of filesBbsPath). A file bigger than the document's memory limit is
// not read at all; one whose lines take the document past it on the way is dropped again. Only a regular file is read (anything else is access denied),
// and only as far as it reached when it was opened; *loaded (when given) gets the identity of
// the file as it was read, for SaveFilesBbs to tell whether it changed since.
LoadResult LoadFilesBbs(FilesBbsDocument& document, std::string_view filesBbsPath,
                        std::string_view downloadPath, const LoadOptions& options,
                        FilesBbsDialogs& dialogs, platform::FileIdentity* loaded = nullptr);

// What "Yes" in the missing-files.bbs question does: creates an empty files.bbs and copies the
// lines of headtext.klm into it (CR LF). A headtext.klm that cannot be read leaves the new file
// empty.
//   0 created; the DOS error of creating or writing the file (a half-written file is deleted).
platform::DosError CreateFilesBbsFromHeadText(std::string_view filesBbsPath,
                                              std::string_view headTextPath);

// What "Yes" in the missing-path question does: makes the one directory named by the path
// (a trailing backslash is ignored).
//   0 made; the DOS error of making it.
platform::DosError CreateAreaDirectory(std::string_view path);

struct SaveOptions {
  bool keepBak = false;        // "Keep *.bak files": the old file stays as ".BAK"
  uint16_t emptyLinesLast = 0;  // "eMpty lines last": empty lines written after the last line
};

// What SaveFilesBbs returns when the operator chose not to write over a files.bbs that changed
// on disk.
inline constexpr platform::DosError kSaveDeclined = 0xFFFF;

// The ".$$$" work file an older version moved files.bbs to while saving, and the ".BAK" name
// beside a files.bbs (same directory and base name).
std::string TemporaryName(std::string_view filesBbsPath);
std::string BackupName(std::string_view filesBbsPath);

// Writes the document to files.bbs. Trailing empty lines are dropped first (never below 2
// lines); lines are written without their trailing blanks, each ended by CR LF, then
// emptyLinesLast empty lines. The new file replaces the old one whole, keeping its spelling on
// disk (and its target, when it is a symlink); with keepBak the old content becomes the
// ".BAK" (spelt like the file: files.bbs -> files.bak), without it an old ".BAK" is removed.
// While it saves, the save holds a lock on the files.bbs (platform/file_lock.h), so that
// another kalmo saving or listing it waits. When diskIdentity holds the identity of the file
// loaded (or last saved), the file on disk is compared with it immediately before the new one
// takes its name -- after it was written and flushed, so that a line another program appended
// meanwhile is seen -- and when it changed, ChangedOnDisk asks before it is written over; on
// success *diskIdentity becomes the new file's. When writing fails, SaveError offers another
// name (the area's files.bbs then stays as it was); giving up leaves the old file untouched
// too. Modified is cleared on success; *savedInPlace (when given) tells whether it was the
// area's own files.bbs that was written (and not another name the operator gave).
//   0 saved;
//   5 access denied to the area's files.bbs, or another kalmo held it longer than the lock
//     is waited for (AccessDenied was shown; nothing written, the file on disk untouched, the
//     document still modified);
//   kSaveDeclined: the operator would not write over the changed file; nothing written;
//   any other DOS error: not saved, the old file untouched.
platform::DosError SaveFilesBbs(FilesBbsDocument& document, std::string_view filesBbsPath,
                                const SaveOptions& options, FilesBbsDialogs& dialogs,
                                platform::FileIdentity* diskIdentity = nullptr,
                                bool* savedInPlace = nullptr);

// Where an import put its lines, for the editor to place its window.
struct ImportedLines {
  uint32_t firstLine = 0;  // the first inserted line (0 when none was inserted)
  uint32_t count = 0;
};

// Inserts the lines of a text file at the current line, or under it when afterCurrent is set
// (then the file is deleted afterwards, as it was a hand-over file), leaving out its first
// skipLines lines. With indent, each line gets one blank in front. CurrentLine ends on the
// first inserted line; Modified is set.
//   0 imported; the DOS error of opening (nothing changed) or reading the file;
//   8 (insufficient memory) when the document could not take every line: the lines that fit
//   are in, and the file is kept so that nothing is lost.
platform::DosError ImportLinesFile(FilesBbsDocument& document, std::string_view path,
                                   bool afterCurrent, bool indent,
                                   ImportedLines* imported = nullptr, uint32_t skipLines = 0);

}  // namespace kalmo
