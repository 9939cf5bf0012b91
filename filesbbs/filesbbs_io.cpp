// Loading and saving files.bbs, creating it from headtext.klm, and importing a text file.
#include "filesbbs/filesbbs_io.h"

#include <algorithm>

#include "filesbbs/line_grammar.h"
#include "filesbbs/long_lines.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/file_lock.h"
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
// The load reads the file in parts of this size.
constexpr size_t kLoadReadSize = size_t{1} << 20;

// Writes lines 1..LineCount() without their trailing blanks, then the extra empty lines, each
// ended by CR LF, into a new version of the file at path that takes its place only once it is
// complete (the backup as replace asks). Nothing is put in place yet: the caller closes the
// writer.
//   0 written; the DOS error of creating or writing it (the writer is then abandoned).
DosError WriteDocument(const FilesBbsDocument& document, platform::TextWriter& writer, const std::string& path,
                       uint16_t emptyLinesLast, const platform::ReplaceOptions& replace) {
  DosError error = writer.CreateReplacing(path, replace);
  if (error != kDosOk) return error;
  for (uint32_t line = 1; line <= document.LineCount() && error == kDosOk; ++line) {
    error = writer.WriteLine(WithoutTrailingBlanks(document.GetText(line)));
  }
  for (uint16_t i = 0; i < emptyLinesLast && error == kDosOk; ++i) error = writer.WriteLine("");
  if (error != kDosOk) writer.Abandon();
  return error;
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

struct LongLines {
  int count = 0;
  uint32_t firstLine = 0;
};

// Keeps one line of the file, which lies at offset in the document's load block, as the load
// keeps it: "sTrip char #255" applied there, a file line put in the standard layout, a line
// still over 150 characters split into continuation lines; what is unchanged stays where it
// was read. false when the document has no room for it.
bool KeepLoadedLine(FilesBbsDocument& document, char* block, size_t offset, size_t length,
                    const LoadOptions& options, std::string& scratch, LongLines& longLines) {
  char* text = block + offset;
  if (options.strip255) std::replace(text, text + length, kLastByte, ' ');
  std::string_view line(text, length);
  if (IsFileLine(line) && !IsStandardFileLine(line)) {
    scratch = StandardFileLine(line);
    line = scratch;
    if (line.size() <= kMaxLineLength) return document.AppendLine(line);
  } else if (length <= kMaxLineLength) {
    return document.PlaceLoadedLine(offset, length);
  }
  if (longLines.count++ == 0) longLines.firstLine = document.LineCount() + 1;
  for (const std::string& part : SplitLongLine(line, kMaxLineLength))
    if (!document.AppendLine(part)) return false;
  return true;
}

// About how many lines the bytes hold, told from the line ends of their first part (a little
// more, so that a file of even lines needs no second guess), but never more records than take
// the bytes' own size: a file of shorter lines further on grows the table as it goes.
uint32_t EstimatedLines(std::string_view bytes) {
  constexpr size_t kSample = 65536;
  const std::string_view sample = bytes.substr(0, kSample);
  const size_t ends = std::max(std::count(sample.begin(), sample.end(), '\n'), std::count(sample.begin(), sample.end(), '\r'));
  const double estimate = static_cast<double>(ends + 1) * static_cast<double>(bytes.size()) /
                          static_cast<double>(std::max<size_t>(sample.size(), 1)) * 1.05;
  const double mostWorthReserving = static_cast<double>(bytes.size() / sizeof(FilesBbsLine) + 64);
  return static_cast<uint32_t>(std::min(estimate + 16, mostWorthReserving));
}

// Reads the file whole into the document's load block (as far as it reached when it was
// opened).
DosError ReadWhole(platform::DosFile& file, char* block, size_t size, size_t* got) {
  *got = 0;
  while (*got < size) {
    uint32_t read = 0;
    const uint32_t ask = static_cast<uint32_t>(std::min(size - *got, kLoadReadSize));
    if (DosError error = file.Read(block + *got, ask, &read)) return error;
    if (read == 0) break;
    *got += read;
  }
  return kDosOk;
}

// The number of lines that stay after dropping trailing empty (or all-blank) lines; lines 1
// and 2 always stay.
uint32_t LinesToKeep(const FilesBbsDocument& document) {
  uint32_t count = document.LineCount();
  while (count > 2 && WithoutTrailingBlanks(document.GetText(count)).empty()) --count;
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
  platform::DosFile file;
  for (;;) {
    const DosError error = file.Open(path, platform::OpenMode::Read);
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
  const platform::FileIdentity opened = file.IdentityAtOpen();
  if (opened.size > document.MemoryLimit() || opened.size > UINT32_MAX) return LoadResult::TooLong;
  if (loaded != nullptr) *loaded = opened;
  platform::FileIdentity workFile;
  if (platform::IdentifyFile(TemporaryName(path), &workFile) == kDosOk) {
    dialogs.WorkFileLeftOver(TemporaryName(path));
  }
  dialogs.LoadingStarted(path);
  // The file's bytes go into one block of the document, and its lines stay there.
  const size_t size = static_cast<size_t>(opened.size);
  char* block = document.BeginLoad(size);
  size_t got = 0;
  if (ReadWhole(file, block, size, &got) != kDosOk) {
    document.ResetDocument();
    return LoadResult::Failed;
  }
  file.Close();
  document.ReserveLines(EstimatedLines(std::string_view(block, got)));
  LongLines longLines;
  std::string scratch;
  platform::LineSplitter lines(std::string_view(block, got));
  for (std::string_view line; lines.Next(&line);) {
    if (!KeepLoadedLine(document, block, lines.Offset(), line.size(), options, scratch, longLines)) {
      document.ResetDocument();
      return LoadResult::TooLong;
    }
  }
  document.EndLoad();
  document.CurrentLine = 1;
  document.Modified = false;
  if (longLines.count > 0) dialogs.LongLinesKept(path, longLines.count, longLines.firstLine);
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
                      platform::FileIdentity* diskIdentity, bool* savedInPlace) {
  document.TruncateTo(LinesToKeep(document));
  const std::string path(filesBbsPath);
  if (savedInPlace != nullptr) *savedInPlace = false;

  std::string target = path;
  for (bool firstAttempt = true;; firstAttempt = false) {
    // Only the area's own files.bbs has a backup, and is compared with what was loaded;
    // another name is written as it is.
    const bool own = SamePath(target, path);
    platform::ReplaceOptions replace;
    if (own) {
      replace.backup = options.keepBak ? platform::BackupMode::Keep : platform::BackupMode::Drop;
      if (diskIdentity != nullptr && diskIdentity->exists) replace.unchangedSince = *diskIdentity;
    }
    // Another kalmo saving or listing this files.bbs finishes first, and waits for this save.
    platform::FileLock lock;
    DosError error = lock.Take(target, platform::LockKind::Exclusive);
    platform::TextWriter writer;
    if (error == kDosOk) error = WriteDocument(document, writer, target, options.emptyLinesLast, replace);
    platform::FileIdentity saved;
    if (error == kDosOk) error = writer.Close(&saved);
    if (error == platform::kReplaceTargetChanged) {
      // Changed on disk since it was loaded -- perhaps while this save ran: the operator
      // decides, and no other kalmo waits for the answer.
      lock.Release();
      if (!dialogs.ChangedOnDisk(path)) {
        writer.Abandon();
        return kSaveDeclined;
      }
      error = lock.Take(target, platform::LockKind::Exclusive);
      writer.OverwriteChanged();
      if (error == kDosOk) {
        error = writer.Close(&saved);
      } else {
        writer.Abandon();
      }
    }
    lock.Release();
    if (error == kDosOk) {
      if (own && diskIdentity != nullptr) *diskIdentity = saved;
      if (savedInPlace != nullptr) *savedInPlace = own;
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
                         bool indent, ImportedLines* imported, uint32_t skipLines) {
  platform::LineReader reader;
  DosError error = reader.Open(path);
  if (error != kDosOk) return error;
  document.Modified = true;
  uint32_t start = std::max<uint32_t>(document.CurrentLine, 1) + (afterCurrent ? 1 : 0);
  start = std::min(start, document.LineCount() + 1);
  document.CurrentLine = start;
  uint32_t count = 0;
  std::string line;
  for (uint32_t read = 0;; ++read) {
    error = reader.ReadLine(&line);
    if (error != kDosOk || reader.AtEnd()) break;
    if (read < skipLines) continue;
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
  document.CurrentLine = count > 0 ? start : std::max<uint32_t>(start - 1, 1);
  if (imported) *imported = ImportedLines{count > 0 ? start : 0, count};
  return error;
}

}  // namespace kalmo
