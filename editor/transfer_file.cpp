// One file moved or copied, with its window.
#include "editor/transfer_file.h"

#include <cctype>
#include <memory>
#include <string>

#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/file_replace.h"
#include "toolkit/hidden_cursor.h"
#include "toolkit/text_console.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo {

using platform::DosError;
using platform::DosFile;

namespace {

// Carries one file from source to target inside a window that stays open for the whole call.
// TransferFile settles the source first, then probes the target and asks before overwriting, and
// only then renames the file or streams it through CopyFile. A refused rename falls through to the
// same copy path, after which a move deletes the source. CopyFile itself shows no error text: it
// hands back a result and a flag, and TransferFile decides what the operator sees.
constexpr uint32_t kBlockSize = 8192;
constexpr int kBarCells = 45;
constexpr int kBarRow = 5;
constexpr int kBarColumn = 2;
constexpr uint8_t kBarEmpty = 0xB0;  // ░
constexpr uint8_t kBarFull = 0xB2;   // ▓
constexpr DosError kDosLockViolation = 162;

// Access denied counts as in use, together with sharing and lock violations, so a source that may
// not be read is reported as busy too.
bool IsInUse(DosError error) {
  return error == platform::kDosAccessDenied || error == platform::kDosSharingViolation ||
         error == kDosLockViolation;
}

// An invalid drive gets the same message as a missing directory. A missing file has its own code,
// which the callers test separately.
bool IsPathMissing(DosError error) {
  return error == platform::kDosPathNotFound || error == platform::kDosInvalidDrive;
}

// "Exploding windows" is off while a transfer runs.
class NoExplodingWindows {
 public:
  // The whole settings object is copied, so a setting changed elsewhere during the transfer is
  // overwritten when the destructor puts the copy back.
  explicit NoExplodingWindows(toolkit::Console& console) : console_(console), saved_(console.Settings()) {
    toolkit::ToolkitSettings quiet = saved_;
    quiet.explodingWindows = false;
    console_.ApplySettings(quiet);
  }
  ~NoExplodingWindows() { console_.ApplySettings(saved_); }

 private:
  toolkit::Console& console_;
  toolkit::ToolkitSettings saved_;
};

// The transfer window, written like a text console.
class TransferWindow {
 public:
  explicit TransferWindow(Ui& ui)
      : ui_(ui), window_(OpenMessageWindow(ui, 23, 15, 77, 22)), console_(*window_) {}

  // A message of lines, each on a fresh line, after the edge blip.
  void Message(std::initializer_list<std::string_view> lines) {
    EdgeBlip(ui_);
    for (std::string_view line : lines) console_.WriteLine(line);
  }
  void Wait() { WaitForKeyMessage(ui_); }
  void Clear() { console_.ClearConsole(); }

  void StartBar() {
    shown_ = 0;
    window_->WriteAt(kBarColumn, kBarRow, std::string(kBarCells, static_cast<char>(kBarEmpty)), window_->Attr(),
                     toolkit::GlyphSet::Drawing);
    ui_.console.Flush();
  }
  // The bar after done of size bytes: done / size x 45 cells, rounded, from its left end.
  void Progress(uint64_t done, uint64_t size) {
    if (size == 0) return;
    const int cells = static_cast<int>((done * kBarCells * 2 + size) / (size * 2));
    if (cells == shown_) return;
    shown_ = cells;
    window_->WriteAt(kBarColumn, kBarRow, std::string(static_cast<size_t>(cells), static_cast<char>(kBarFull)),
                     window_->Attr(), toolkit::GlyphSet::Drawing);
    ui_.console.Flush();
  }

 private:
  Ui& ui_;
  // Must stay declared before console_: members are initialised in this order, and console_ is
  // built on *window_.
  std::unique_ptr<toolkit::Window> window_;
  toolkit::TextConsole console_;
  int shown_ = 0;
};

// A full disk comes back with failedMessage false, so the caller of TransferFile gets DiskFull
// without a message from here; CopyError always carries the flag.
struct CopyOutcome {
  TransferResult result;
  bool failedMessage;  // the read or write error message is to be shown
};

// Copies the open source to target through the file replacement of the platform: the copy is
// made under a temporary name and takes the target's name (over an old target) only once it
// is complete and on the disk.
CopyOutcome CopyFile(TransferWindow& window, DosFile& in, std::string_view target) {
  // No path below cleans up by hand: a return before Commit leaves the unfinished copy to the
  // replacer as it goes out of scope.
  platform::FileReplacer replacer;
  DosError error = replacer.Begin(target);
  if (error != platform::kDosOk) {
    return {error == platform::kDosDiskFull ? TransferResult::DiskFull : TransferResult::CopyError,
            error != platform::kDosDiskFull};
  }
  DosFile& out = replacer.File();
  uint32_t size = 0;
  in.Size(&size);
  window.StartBar();
  // Static keeps the 8 KB off the stack, and means that copies must run one at a time, as they
  // share the buffer.
  static char buffer[kBlockSize];
  uint64_t total = 0;
  for (;;) {
    uint32_t got = 0;
    if (in.Read(buffer, kBlockSize, &got) != platform::kDosOk) return {TransferResult::CopyError, true};
    // A successful read of zero bytes is the end of the file. The size taken earlier only drives
    // the bar, so the loop does not rely on it to know when to stop.
    if (got == 0) break;
    uint32_t written = 0;
    error = out.Write(buffer, got, &written);
    // A write that reports success but stores less than asked, say 4096 of 8192 bytes, is taken as
    // a full disk too.
    if (error == platform::kDosDiskFull || (error == platform::kDosOk && written < got))
      return {TransferResult::DiskFull, false};
    if (error != platform::kDosOk) return {TransferResult::CopyError, true};
    total += got;
    window.Progress(total, size);
  }
  platform::CopyModificationTime(in, out);  // a copy without its time is still a good copy
  // The target's name holds the new data only after this succeeds, so its errors are sorted the
  // same way as those of a write.
  error = replacer.Commit();
  if (error == platform::kDosDiskFull) return {TransferResult::DiskFull, false};
  if (error != platform::kDosOk) return {TransferResult::CopyError, true};
  return {TransferResult::Copied, false};
}

void ShowCopyError(TransferWindow& window) {
  // The bar and the From and To lines may still be in the window when the copy fails.
  window.Clear();
  window.Message({"", "  Something went wrong in the copy process.", "  Try again and if the error still exists",
                  "  check Your disks for bad clusters."});
  window.Wait();
}

TransferResult SourceInUse(TransferWindow& window, const std::string& source, const std::string& verb) {
  window.Message({"", "  " + source, "  The file You are trying to " + verb + " is in use by",
                  "  another process. Please, wait with the " + verb + " until", "  the file can be accessed."});
  window.Wait();
  return TransferResult::SourceInUse;
}

// Compares only the first character, ignoring case, so "c:\a" and "C:\b" match and an empty path
// never does. Two native paths that both begin with "/" match as well, and such a move tries the
// rename first.
bool SameDriveLetter(std::string_view a, std::string_view b) {
  return !a.empty() && !b.empty() &&
         std::toupper(static_cast<unsigned char>(a[0])) == std::toupper(static_cast<unsigned char>(b[0]));
}

}  // namespace

std::string_view HurlVerb(HurlMode mode) { return mode == HurlMode::Copy ? "copy" : "move"; }

// The window while it is up, with what it changed around it; taken down in the reverse order.
struct FileTransfers::Shown {
  explicit Shown(Ui& ui) : quiet(ui.console), cursor(ui.screen()), window(ui) {}
  NoExplodingWindows quiet;
  toolkit::HiddenCursor cursor;
  TransferWindow window;
};

FileTransfers::FileTransfers(Ui& ui) : ui_(ui) {}
FileTransfers::~FileTransfers() = default;

void FileTransfers::CloseWindow() { shown_.reset(); }

TransferResult TransferFile(Ui& ui, std::string_view source, std::string_view target, HurlMode mode) {
  return FileTransfers(ui).Transfer(std::string(source), std::string(target), mode);
}

TransferResult FileTransfers::Transfer(const std::string& source, const std::string& target, HurlMode mode) {
  Ui& ui = ui_;
  if (shown_) {
    shown_->window.Clear();
  } else {
    shown_ = std::make_unique<Shown>(ui);
  }
  TransferWindow& window = shown_->window;
  const std::string verb(HurlVerb(mode));

  // A move by rename needs the source only to be there; a copy reads it.
  const bool byRename = mode == HurlMode::Move &&
                        (SameDriveLetter(source, target) || ui.setup.Flag(Setting::FastMoveBetweenDrives));
  DosFile in;
  std::string native;
  DosError error = byRename ? platform::ResolvePath(source, platform::ResolveFor::Existing, &native)
                            : in.Open(source, platform::OpenMode::Read);
  if (error == platform::kDosFileNotFound || IsPathMissing(error)) {
    window.Message({"", "  " + source,
                    error == platform::kDosFileNotFound ? "  The file You are trying to " + verb + " do not exist"
                                                        : "  The path You are trying to " + verb + " from do not exist",
                    "  Please, If not intentional correct the problem and", "  try again."});
    window.Wait();
    return TransferResult::SourceMissing;
  }
  if (IsInUse(error)) {
    return SourceInUse(window, source, verb);
  }

  if (error != platform::kDosOk) {
    ShowCopyError(window);
    return TransferResult::CopyError;
  }

  bool replacing = false;
  DosFile probe;
  const DosError targetError = probe.Open(target, platform::OpenMode::ReadWrite);
  if (targetError == platform::kDosOk) {
    probe.Close();
    if (platform::SameFile(source, target)) {
      window.Message({"", "  " + target, "  is the very file You are trying to " + verb + ".",
                      std::string("  Nothing was ") + (mode == HurlMode::Copy ? "copied." : "moved.")});
      window.Wait();
      return TransferResult::SameFile;
    }
    window.Message({"", "  " + target, "  File Already Exist!", "  Do You wish to overwrite it ?"});
    if (!YesNoChoice(ui)) return TransferResult::Declined;
    replacing = true;
  } else if (IsPathMissing(targetError)) {
    window.Message({"", "  " + target, "  The path You are trying to " + verb + " to do not exist",
                    "  Please, correct the problem and try again"});
    window.Wait();
    return TransferResult::TargetPathMissing;
  } else if (targetError != platform::kDosFileNotFound) {
    window.Message({"", "  " + target, "  The file already exists and is in use by another",
                    "  process. Please, wait with the " + verb + " until the", "  file can be overwritten."});
    window.Wait();
    return TransferResult::TargetInUse;
  }

  window.Clear();
  window.Message({mode == HurlMode::Move ? " Moving file ..." : " Copying file ...", " From : " + source,
                  " To   : " + target});
  if (byRename) {
    error = replacing ? platform::ReplaceFile(source, target) : platform::RenameFile(source, target);
    if (error == platform::kDosOk) return replacing ? TransferResult::Replaced : TransferResult::Renamed;
    // Another file system (or a rename refused otherwise): copy, then delete the source.
    error = in.Open(source, platform::OpenMode::Read);
    if (IsInUse(error)) {
      return SourceInUse(window, source, verb);
    }
    if (error != platform::kDosOk) {
      ShowCopyError(window);
      return TransferResult::CopyError;
    }
  }

  const CopyOutcome copy = CopyFile(window, in, target);
  in.Close();
  if (copy.failedMessage) ShowCopyError(window);
  if (copy.result != TransferResult::Copied) return copy.result;
  if (mode == HurlMode::Move) {
    // The copy is whole and its description goes with it; the sysop learns that the source
    // stayed behind, unlisted, instead of taking the move for done.
    const DosError deleted = platform::DeleteFile(source);
    if (deleted != platform::kDosOk) {
      window.Message({"", "  " + source, "  was copied, but could not be deleted here",
                      "  (DOS Reports Error : " + platform::DosErrorText(deleted) + "):", "  it is now in both places."});
      window.Wait();
    }
  }
  return replacing ? TransferResult::Replaced : TransferResult::Copied;
}

}  // namespace kalmo
