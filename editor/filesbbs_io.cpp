// Loading and saving files.bbs, creating it from headtext.klm, and importing a text file.
#include "editor/filesbbs_io.h"

#include <algorithm>

#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/file_replace.h"
#include "platform/line_reader.h"
#include "platform/text.h"
#include "platform/text_writer.h"

namespace kalmo {

namespace {

using platform::DosError;
using platform::kDosOk;

// What a files.bbs locked on a network drive used to report (a hardware failure in the
// runtime's numbering); it gets the access-denied message like error 5.
constexpr DosError kHardwareFailure = 162;
// The name the load's messages give the file.
constexpr const char* kFilesBbsName = "files.bbs";
constexpr char kLastByte = static_cast<char>(255);

// Writes lines 1..LineCount() without their trailing blanks, then the extra empty lines, each
// ended by CR LF, as a new version of the file at path that takes its place only once it is
// complete (the backup as replace asks).
//   0 written (*saved the new file); the DOS error of creating, writing or putting it in place.
DosError WriteDocument(const FilesBbsDocument& document, const std::string& path,
                       uint16_t emptyLinesLast, const platform::ReplaceOptions& replace,
                       platform::FileIdentity* saved) {
  platform::TextWriter writer;
  DosError error = writer.CreateReplacing(path, replace);
  if (error != kDosOk) return error;
  for (uint16_t line = 1; line <= document.LineCount() && error == kDosOk; ++line) {
    error = writer.WriteLine(platform::TrimTrailingSpaces(document.GetText(line)));
  }
  for (uint16_t i = 0; i < emptyLinesLast && error == kDosOk; ++i) error = writer.WriteLine("");
  DosError closed = writer.Close(saved);
  return error != kDosOk ? error : closed;
}

// True when two DOS paths name the same file (as the case-blind resolution finds it).
bool SamePath(std::string_view a, std::string_view b) {
  std::string nativeA, nativeB;
  if (platform::ResolvePath(a, platform::ResolveFor::Create, &nativeA) == kDosOk &&
      platform::ResolvePath(b, platform::ResolveFor::Create, &nativeB) == kDosOk) {
    return nativeA == nativeB;
  }
  return platform::UpperCase(a) == platform::UpperCase(b);
}

// The number of lines that stay after dropping trailing empty (or all-blank) lines; lines 1
// and 2 always stay.
uint16_t LinesToKeep(const FilesBbsDocument& document) {
  uint16_t count = document.LineCount();
  while (count > 2 && platform::TrimTrailingSpaces(document.GetText(count)).empty()) --count;
  return count;
}

}  // namespace

LoadResult LoadFilesBbs(FilesBbsDocument& document, std::string_view filesBbsPath,
                        std::string_view downloadPath, const LoadOptions& options,
                        FilesBbsDialogs& dialogs, platform::FileIdentity* loaded) {
  document.ResetDocument();
  const std::string path(filesBbsPath);
  const std::string directory =
      downloadPath.empty() ? platform::DirectoryPart(path) : std::string(downloadPath);
  platform::LineReader reader;
  for (;;) {
    const DosError error = reader.Open(path);
    if (error == kDosOk) break;
    switch (error) {
      case platform::kDosFileNotFound:
        if (dialogs.FilesBbsMissing(path)) continue;
        return LoadResult::Failed;
      case platform::kDosPathNotFound:
        if (dialogs.PathMissing(directory)) continue;
        return LoadResult::Failed;
      case platform::kDosTooManyOpenFiles:
        dialogs.TooManyFiles(kFilesBbsName);
        return LoadResult::Failed;
      case platform::kDosAccessDenied:
      case kHardwareFailure:
        dialogs.AccessDenied(kFilesBbsName);
        return LoadResult::Failed;
      default:
        return LoadResult::Failed;
    }
  }
  if (loaded != nullptr) *loaded = reader.File().IdentityAtOpen();
  platform::FileIdentity workFile;
  if (platform::IdentifyFile(TemporaryName(path), &workFile) == kDosOk) {
    dialogs.WorkFileLeftOver(TemporaryName(path));
  }
  dialogs.LoadingStarted(path);
  std::string line;
  while (!reader.AtEnd()) {
    if (reader.ReadLine(&line) != kDosOk) {
      document.ResetDocument();
      return LoadResult::Failed;
    }
    if (options.strip255) std::replace(line.begin(), line.end(), kLastByte, ' ');
    document.AppendLine(line);
    if (document.LineCount() >= kLoadLimit) {
      document.ResetDocument();
      return LoadResult::TooLong;
    }
  }
  reader.Close();
  document.CurrentLine = 1;
  document.NormalizeFileLines();
  document.Modified = false;
  return LoadResult::Loaded;
}

DosError CreateFilesBbsFromHeadText(std::string_view filesBbsPath, std::string_view headTextPath) {
  const std::string path(filesBbsPath);
  platform::TextWriter writer;
  DosError error = writer.Create(path);
  if (error != kDosOk) return error;
  platform::LineReader headText;
  if (headText.Open(headTextPath) == kDosOk) {
    std::string line;
    while (error == kDosOk && headText.ReadLine(&line) == kDosOk && !headText.AtEnd()) {
      error = writer.WriteLine(line);
    }
    headText.Close();
  }
  DosError closed = writer.Close();
  if (error == kDosOk) error = closed;
  if (error != kDosOk) platform::DeleteFile(path);
  return error;
}

DosError CreateAreaDirectory(std::string_view path) {
  std::string directory(path);
  while (directory.size() > 1 && (directory.back() == '\\' || directory.back() == '/') &&
         directory[directory.size() - 2] != ':') {
    directory.pop_back();
  }
  return platform::MakeDirectory(directory);
}

std::string TemporaryName(std::string_view filesBbsPath) {
  return platform::WithoutExtension(filesBbsPath) + ".$$$";
}

std::string BackupName(std::string_view filesBbsPath) {
  return platform::WithoutExtension(filesBbsPath) + ".BAK";
}

DosError SaveFilesBbs(FilesBbsDocument& document, std::string_view filesBbsPath,
                      const SaveOptions& options, FilesBbsDialogs& dialogs,
                      platform::FileIdentity* diskIdentity) {
  document.TruncateTo(LinesToKeep(document));
  const std::string path(filesBbsPath);
  if (diskIdentity != nullptr && diskIdentity->exists) {
    platform::FileIdentity now;
    platform::IdentifyFile(path, &now);
    if (!(now == *diskIdentity) && !dialogs.ChangedOnDisk(path)) return kSaveDeclined;
  }

  std::string target = path;
  for (bool firstAttempt = true;; firstAttempt = false) {
    // Only the area's own files.bbs has a backup; another name is written as it is.
    const bool own = SamePath(target, path);
    platform::ReplaceOptions replace;
    if (own) replace.backup = options.keepBak ? platform::BackupMode::Keep : platform::BackupMode::Drop;
    platform::FileIdentity saved;
    const DosError error = WriteDocument(document, target, options.emptyLinesLast, replace, &saved);
    if (error == kDosOk) {
      if (own && diskIdentity != nullptr) *diskIdentity = saved;
      document.Modified = false;
      return kDosOk;
    }
    // A files.bbs locked or read-only (or in a directory that may not be written).
    if (firstAttempt && error == platform::kDosAccessDenied) {
      dialogs.AccessDenied(path);
      return error;
    }
    target = dialogs.SaveError(target, error);
    if (target.empty()) return error;
  }
}

DosError ImportLinesFile(FilesBbsDocument& document, std::string_view path, bool afterCurrent,
                         bool indent, ImportedLines* imported) {
  platform::LineReader reader;
  DosError error = reader.Open(path);
  if (error != kDosOk) return error;
  document.Modified = true;
  int start = std::max<int>(document.CurrentLine, 1) + (afterCurrent ? 1 : 0);
  start = std::min<int>(start, document.LineCount() + 1);
  document.CurrentLine = static_cast<uint16_t>(start);
  uint16_t count = 0;
  std::string line;
  for (;;) {
    error = reader.ReadLine(&line);
    if (error != kDosOk || reader.AtEnd()) break;
    if (!document.InsertAtCurrent()) {
      error = platform::kDosInsufficientMemory;
      break;
    }
    document.SetCurrentText(indent ? " " + line : line);
    document.SetTagged(document.CurrentLine, false);
    ++document.CurrentLine;
    ++count;
  }
  reader.Close();
  if (afterCurrent && error == kDosOk) platform::DeleteFile(path);
  document.CurrentLine = count > 0 ? static_cast<uint16_t>(start)
                                   : static_cast<uint16_t>(std::max(start - 1, 1));
  if (imported) *imported = ImportedLines{count > 0 ? static_cast<uint16_t>(start) : uint16_t{0}, count};
  return error;
}

}  // namespace kalmo
