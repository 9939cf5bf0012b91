// Hurl, move and copy between areas, placing the hurled descriptions, and the tagged status.
#include "editor/hurl.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "areas/area_pick.h"
#include "editor/hurl_file.h"
#include "filesbbs/filesbbs_io.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/problem_dialogs.h"
#include "frame/temporary_files.h"
#include "platform/dir_search.h"
#include "platform/dos_file.h"
#include "platform/drive_check.h"
#include "platform/file_lock.h"
#include "platform/path_lookup.h"
#include "platform/text.h"
#include "platform/text_writer.h"
#include "toolkit/hidden_cursor.h"
#include "toolkit/input_field.h"
#include "toolkit/text_console.h"

namespace kalmo {

using platform::DosError;

namespace {

constexpr size_t kMaxHurlPath = 79;
constexpr char kCtrlZ = 0x1A;

void NothingTaggedMessage(EditorSession& session) {
  Ui& ui = session.ui();
  ClearStatusLine(ui);
  StatusText(ui, 26, "You have to tag something first!");
  ReadEvent(ui);
  ui.console.DrainKeys();
  session.view().ShowKeyHints();
}

// Row 1 while the area pick list is up: the question, centred in 79 columns; the menu bar
// comes back afterwards.
class QuestionOnTopRow {
 public:
  QuestionOnTopRow(Ui& ui, std::string_view text)
      : screen_(ui.screen()), saved_(screen_.Save(kRow)) {
    const uint8_t colour = ui.Colour(Colour::StatusLine);
    screen_.PutText(1, 1, std::string(80, ' '), colour);
    const size_t left = text.size() < 79 ? (79 - text.size()) / 2 : 0;
    screen_.PutText(1 + static_cast<int>(left), 1, text, colour);
  }
  ~QuestionOnTopRow() { screen_.Restore(kRow, saved_); }

 private:
  static constexpr toolkit::Rect kRow{1, 1, 80, 1};
  toolkit::Screen& screen_;
  std::vector<toolkit::Cell> saved_;
};

// Where a hurl goes.
struct HurlTarget {
  int area = -1;            // the target area, -1 for a typed directory
  std::string directory;    // ends in "\" or "/"
  std::string filesBbs;     // where the descriptions go without place
};

// Step by step the choice of the target: the pick list (with Ctrl-Enter for any directory
// when allowed), the typed path, and the check that the directory exists. false: stop.
bool ChooseTarget(EditorSession& session, HurlMode mode, bool place, HurlTarget* target) {
  Ui& ui = session.ui();
  const int source = session.Area();
  const std::string verb(HurlVerb(mode));
  // The area chosen is where the files go; the editor stays on its area.
  PickedArea picked;
  {
    QuestionOnTopRow question(ui, place ? "Choose area to " + verb + " the tagged file(s) and description(s) to."
                                        : "<Ctrl-Enter> to " + verb + " to any directory of Your choice.");
    picked = PickArea(ui, session.areas(), /*allowCtrlEnter=*/!place);
  }
  session.view().ShowKeyHints();
  if (picked.result == PickAreaResult::Nothing) return false;
  if (picked.result == PickAreaResult::Chosen) {
    target->area = picked.area;
    if (target->area == source) return false;
    target->directory = platform::WithTrailingBackslash(session.areas().list.AreaPath(target->area));
    target->filesBbs = session.areas().list.AreaFilesBbs(target->area);
  } else {
    if (!HurlPathPrompt(ui, session.memory().hurlTargetPath, mode)) return false;
    target->area = -1;
    target->directory = session.memory().hurlTargetPath;
    target->filesBbs = target->directory + "Files.Bbs";
    const platform::DriveCheck drive = platform::CheckDrive(target->directory);
    if (platform::IsDriveProblem(drive)) {
      DriveProblemDialog(ui, "", target->directory, drive);
      session.view().ShowKeyHints();
      return false;
    }
  }
  platform::DirSearch search;
  platform::DirEntry entry;
  const DosError found = search.FindFirst(target->directory + "*.*", platform::kAttrAny, &entry);
  const bool missing = target->directory.empty() || found == platform::kDosPathNotFound ||
                       found == platform::kDosInvalidDrive;
  if (missing && !PathMissingDialog(ui, target->directory)) {
    session.view().ShowKeyHints();
    return false;
  }
  return true;
}

// Opens a files.bbs for appending (a missing one is created). A final Ctrl-Z, the old end
// mark, is dropped, and a last line without its line end gets one, so that the appended lines
// do not run into it.
DosError OpenForAppend(platform::TextWriter& writer, const std::string& path) {
  bool needsLineEnd = false;
  platform::DosFile file;
  uint32_t size = 0;
  if (file.Open(path, platform::OpenMode::ReadWrite) == platform::kDosOk && file.Size(&size) == platform::kDosOk) {
    char last = '\n';
    uint32_t got = 0;
    while (size > 0 && file.Seek(size - 1) == platform::kDosOk && file.Read(&last, 1, &got) == platform::kDosOk &&
           got == 1 && last == kCtrlZ) {
      if (file.Seek(size - 1) != platform::kDosOk || file.Truncate() != platform::kDosOk) break;
      --size;
      last = '\n';
    }
    needsLineEnd = size > 0 && last != '\n' && last != '\r';
  }
  file.Close();
  DosError error = writer.OpenAppend(path);
  if (error == platform::kDosOk && needsLineEnd) error = writer.Write("\r\n");
  return error;
}

// How the description output ended.
enum class OutputEnd {
  Kept,      // every line reported written is in the file
  Unknown,   // closing found a failure that no write had reported
  Vanished,  // another program removed or replaced the file meanwhile: the lines went with it
};

// The description output of a hurl. The lines are gathered and written in blocks (when a
// block is full and at the end), not one write each; when the disk is full, the byte count of
// the write that stopped tells the line it stopped in: the lines before it are on disk, that
// one (what the disk took of it is cut off again) and the ones after it are not.
class DescriptionOutput {
 public:
  // false (the message was shown) when the output cannot be opened.
  bool Open(Ui& ui, bool place, const HurlTarget& target) {
    place_ = place;
    path_ = place ? TemporaryFilePath(ui.setup, kHurlFileName) : target.filesBbs;
    DosError error = place ? writer_.Create(path_) : OpenForAppend(writer_, path_);
    // The line end that an unended last line gets goes out now, so that the size on disk is
    // known from here on without asking the file system at every line.
    if (error == platform::kDosOk) error = writer_.Flush();
    if (error == platform::kDosOk) {
      platform::IdentifyFile(path_, &opened_);
      written_ = opened_.size;
      return true;
    }
    writer_.Close();
    if (place) {
      const std::string code = "DOS Error : " + platform::DosErrorText(error);
      ErrorMessage(ui, 10, 3, 70, 8, "",
                   {{1, "Couldn't create temporary hurl File!"}, {2, "Hurl will be aborted!"}, {3, code}, {4, path_}});
    } else {
      ErrorMessage(ui, 10, 3, 70, 6, "", {{1, "Couldn't open Files.Bbs file!"}, {2, "Hurl will be aborted!"}});
    }
    return false;
  }
  // Adds the line of document line `number` to the block; a full block is written. false when
  // the disk was full: Unwritten() then names the lines that did not reach it.
  bool Add(uint32_t number, std::string_view line) {
    block_.append(line).append("\r\n");
    ends_.push_back({number, block_.size()});
    return block_.size() < kBlockBytes || WriteBlock();
  }
  // Writes what is gathered; false as for Add.
  bool WriteBlock() {
    if (block_.empty() || failed_) return !failed_;
    {
      // A kalmo saving the target's files.bbs meanwhile finishes first (and sees the lines).
      platform::FileLock lock;
      if (!place_) lock.Take(path_, platform::LockKind::Exclusive);
      const uint64_t before = writer_.BytesWritten();
      writer_.Write(block_);
      failed_ = writer_.Flush() != platform::kDosOk;
      const uint64_t taken = writer_.BytesWritten() - before;
      if (failed_) {
        // The lines wholly taken are on disk; the rest are not.
        size_t whole = 0;
        while (whole < ends_.size() && ends_[whole].end <= taken) ++whole;
        const uint64_t kept = whole == 0 ? 0 : ends_[whole - 1].end;
        TakeBack(std::string_view(block_).substr(kept), taken - kept, written_ + kept);
        written_ += kept;
        for (size_t i = whole; i < ends_.size(); ++i) unwritten_.push_back(ends_[i].line);
        linesWritten_ += static_cast<int>(whole);
      } else {
        written_ += block_.size();
        linesWritten_ += static_cast<int>(ends_.size());
      }
    }
    block_.clear();
    ends_.clear();
    return !failed_;
  }
  // The document lines added whose text did not reach the disk.
  const std::vector<uint32_t>& Unwritten() const { return unwritten_; }
  int LinesWritten() const { return linesWritten_; }
  OutputEnd Close() {
    const bool closed = writer_.Close() == platform::kDosOk || failed_;
    platform::FileIdentity now;
    platform::IdentifyFile(path_, &now);
    if (now.device != opened_.device || now.inode != opened_.inode) return OutputEnd::Vanished;
    if (closed) return OutputEnd::Kept;
    // A close that reports a failure no write had: what reached the disk is not known, so the
    // lines appended are taken out again (when nothing else was appended meanwhile), and every
    // description stays in the source only.
    if (!place_ && now.size == written_ && written_ > opened_.size) {
      platform::DosFile file;
      if (file.Open(path_, platform::OpenMode::ReadWrite) == platform::kDosOk &&
          file.Seek(static_cast<uint32_t>(opened_.size)) == platform::kDosOk)
        file.Truncate();
    }
    return OutputEnd::Unknown;
  }
  const std::string& Path() const { return path_; }
  // A HURLTMP.KLM that is not to be placed goes; a target files.bbs stays.
  void Discard() {
    writer_.Close();
    if (place_) platform::DeleteFile(path_);
  }

 private:
  // The part of a line that the disk took before it was full (partTaken bytes of attempted,
  // from wholeEnd, the end of the last whole line, on) is cut off again, so that the file ends
  // with a whole line -- unless the file is not the one written to any more, or what stands
  // behind the last whole line is not what was written (another program has appended
  // meanwhile).
  void TakeBack(std::string_view attempted, uint64_t partTaken, uint64_t wholeEnd) {
    if (partTaken == 0) return;
    platform::FileIdentity now;
    platform::IdentifyFile(path_, &now);
    if (now.device != opened_.device || now.inode != opened_.inode || now.size <= wholeEnd ||
        now.size > wholeEnd + attempted.size())
      return;
    const uint32_t partLength = static_cast<uint32_t>(now.size - wholeEnd);
    std::string part(partLength, '\0');
    uint32_t got = 0;
    platform::DosFile file;
    if (file.Open(path_, platform::OpenMode::ReadWrite) != platform::kDosOk ||
        file.Seek(static_cast<uint32_t>(wholeEnd)) != platform::kDosOk ||
        file.Read(part.data(), partLength, &got) != platform::kDosOk || got != partLength ||
        attempted.compare(0, partLength, part) != 0)
      return;
    if (file.Seek(static_cast<uint32_t>(wholeEnd)) == platform::kDosOk) file.Truncate();
  }

  static constexpr size_t kBlockBytes = 65536;
  struct LineEnd {
    uint32_t line = 0;  // the document line
    size_t end = 0;     // where its text ends in the block (CR LF included)
  };
  std::string block_;
  std::vector<LineEnd> ends_;
  std::vector<uint32_t> unwritten_;
  int linesWritten_ = 0;

  bool place_ = false;
  bool failed_ = false;
  std::string path_;
  platform::FileIdentity opened_;  // the file the lines go to
  uint64_t written_ = 0;           // its size after the last line that reached the disk
  platform::TextWriter writer_;
};

// The description output is not the file of that name any more.
void OutputVanishedDialog(Ui& ui, const std::string& path) {
  ErrorMessage(ui, 5, 3, 75, 8, "",
               {{1, "The file the descriptions went to :"}, {2, path},
                {3, "was removed or replaced by another program meanwhile."},
                {4, "The descriptions stay where they were."}});
}

enum class LineOutcome { Send, Keep, RemoveOnly, Abort, StopAfter };

// What the hurl does with a line after its file's transfer.
LineOutcome OutcomeOf(TransferResult result, HurlMode mode) {
  switch (result) {
    case TransferResult::Copied:
    case TransferResult::SourceMissing:
    case TransferResult::Renamed: return LineOutcome::Send;
    case TransferResult::Replaced: return mode == HurlMode::Copy ? LineOutcome::Send : LineOutcome::RemoveOnly;
    case TransferResult::TargetPathMissing: return LineOutcome::Abort;
    case TransferResult::DiskFull: return LineOutcome::StopAfter;
    case TransferResult::Declined:
    case TransferResult::TargetInUse:
    case TransferResult::SourceInUse:
    case TransferResult::CopyError:
    case TransferResult::SameFile: return LineOutcome::Keep;
  }
  return LineOutcome::Keep;
}

// What a hurl does with each line of the source, by line number (the hurl's own marks, kept
// beside the document).
enum class LineFate : uint8_t {
  Stays,          // not part of the hurl, or kept in the source
  Sent,           // goes with the hurl: written to the description output
  LeavesUnsent,   // leaves the source without being sent (the target lists the file already)
};
using LineFates = std::vector<LineFate>;

// Removes the lines that left the source: those that leave unsent, and when moving the ones
// that were sent.
void RemoveHurledLines(FilesBbsDocument& document, const LineFates& fates, HurlMode mode) {
  // Walked from the last line, so that a removal moves no line still to be looked at.
  for (uint32_t line = document.LineCount(); line >= 1; --line) {
    const LineFate fate = line < fates.size() ? fates[line] : LineFate::Stays;
    if (fate == LineFate::LeavesUnsent || (mode == HurlMode::Move && fate == LineFate::Sent))
      document.DeleteLine(line);
  }
}

// Nothing was sent after all: every line that was to be sent stays (the lines that leave
// unsent still go: their files are in the target, which lists them already).
void KeepAllSent(LineFates& fates) { std::replace(fates.begin(), fates.end(), LineFate::Sent, LineFate::Stays); }

// Step by step over the tagged lines: each file is transferred, each line that goes with the
// hurl is written to the output and becomes Sent, each one the source loses without sending it
// LeavesUnsent; every line looked at is untagged. *hurlCount: the lines written. false when
// the target directory went missing and the whole hurl is to be aborted.
bool TransferTaggedLines(EditorSession& session, HurlMode mode, const HurlTarget& target,
                         DescriptionOutput& output, LineFates& fates, int* hurlCount) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  fates.assign(static_cast<size_t>(document.LineCount()) + 1, LineFate::Stays);
  // The two directories are listed once for the whole hurl, not once per file.
  platform::DirectoryListingCache listings;
  const std::string sourceDirectory = platform::WithTrailingBackslash(session.AreaPath());
  // Into its own directory (another area sharing it, a typed path) nothing travels: the files
  // stay where they are, and so do the lines that describe them.
  const bool ownDirectory = platform::SameFile(sourceDirectory, target.directory);
  FileTransfers transfers(ui);
  std::string sourcePath;  // the file's paths, in buffers kept from one file to the next
  std::string targetPath;
  bool stop = false;
  for (uint32_t line = 1; line <= document.LineCount() && !stop; ++line) {
    if (!document.IsTagged(line)) continue;
    const std::string name = document.LineFileName(line);
    LineFate& fate = fates[line];
    if (name.empty()) {
      if (!ownDirectory) fate = LineFate::Sent;  // a continuation line goes with the hurl
    } else {
      sourcePath.assign(sourceDirectory).append(name);
      targetPath.assign(target.directory).append(name);
      const TransferResult result = transfers.Transfer(sourcePath, targetPath, mode);
      switch (OutcomeOf(result, mode)) {
        case LineOutcome::Send: fate = LineFate::Sent; break;
        case LineOutcome::RemoveOnly: fate = LineFate::LeavesUnsent; break;
        case LineOutcome::Keep: break;
        case LineOutcome::Abort: return false;
        case LineOutcome::StopAfter:
          transfers.CloseWindow();
          NotEnoughSpaceDialog(ui, mode);
          stop = true;
          break;
      }
      if (result == TransferResult::SourceInUse) {
        transfers.CloseWindow();
        AccessDeniedDialog(ui, name);
      }
    }
    document.SetTagged(line, false);
    if (fate == LineFate::Sent && !output.Add(line, document.GetText(line))) stop = true;
  }
  transfers.CloseWindow();
  output.WriteBlock();  // what is gathered (nothing more once the disk was full)
  // Lines whose text the full disk did not take stay here, tagged, for a hurl once there is
  // room (their files are in the target already; their lines travel as descriptions without
  // a file).
  for (uint32_t line : output.Unwritten()) {
    fates[line] = LineFate::Stays;
    document.SetTagged(line, true);
  }
  if (!output.Unwritten().empty()) NotEnoughSpaceDialog(ui, mode);
  *hurlCount = output.LinesWritten();
  return true;
}

}  // namespace

void NotEnoughSpaceDialog(Ui& ui, HurlMode mode) {
  const std::string verb = "Kalmo will not try to " + std::string(HurlVerb(mode)) + " any more files";
  ErrorMessage(ui, 5, 10, 76, 16, "[ ERROR ]",
               {{2, "Not enough space on the destination."}, {3, verb}, {4, "to the destination."}});
}

bool HurlPathPrompt(Ui& ui, std::string& typedLast, HurlMode mode) {
  const std::string verb(HurlVerb(mode));
  auto window = OpenMessageWindow(ui, 10, 13, 75, 18);
  window->WriteAt(3, 1, "Path to " + verb + " to:");
  StatusMessageAt(ui, 2, "Enter path to " + verb + " File(s) to. Escape Aborts");
  toolkit::InputFieldLayout field;
  field.column = window->ScreenColumn(3);
  field.row = window->ScreenRow(3);
  field.fieldAttr = ui.Colour(Colour::MenuSelectBar);
  field.width = 57;
  field.maxLength = static_cast<int>(kMaxHurlPath);
  field.text = typedLast;
  const toolkit::InputResult answer = toolkit::InputField(ui.console, field).Run();
  if (!answer.accepted()) return false;
  std::string path = platform::Trim(answer.text);
  if (path.empty()) {
    typedLast.clear();
    return false;
  }
  const char last = path.back();
  if (last != '\\' && last != '/' && last != ':') path += path.front() == '/' ? '/' : '\\';
  if (path.size() > kMaxHurlPath) path.resize(kMaxHurlPath);
  typedLast = path;
  return true;
}

void Hurl(EditorSession& session, HurlMode mode, bool place) {
  EditorState& state = session.State();
  if (place && state.HurlInProgress) {
    PlaceHurl(session);
    return;
  }
  // Until the descriptions waiting to be placed are in, no other hurl runs: the prompt again.
  if (state.HurlInProgress) {
    AwaitPlace(session, kCmdHurlFiles);
    return;
  }
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  if (document.TaggedCount() == 0) {
    NothingTaggedMessage(session);
    return;
  }
  // Descriptions of an earlier hurl wait in HURLTMP.KLM: never written over.
  if (state.HurlLinesPlaced == 0 && OfferWaitingHurl(session)) return;
  const int source = session.Area();
  HurlTarget target;
  if (!ChooseTarget(session, mode, place, &target)) return;
  // The lines of the last hurl placed here leave HURLTMP.KLM with the save of this area,
  // before the file takes the new hurl's lines.
  if (place && state.HurlLinesPlaced > 0 && session.SaveDocument() != 0) {
    session.view().ShowKeyHints();
    return;
  }
  DescriptionOutput output;
  if (!output.Open(ui, place, target)) {
    session.view().ShowKeyHints();
    return;
  }

  int hurlCount = 0;
  LineFates fates;
  if (!TransferTaggedLines(session, mode, target, output, fates, &hurlCount)) {
    output.Discard();
    session.view().RedrawWindow();
    session.view().ShowKeyHints();
    return;
  }
  const OutputEnd end = output.Close();
  if (end != OutputEnd::Kept) {
    // What reached the disk is not known, or it went with the file: every description stays in
    // the source.
    if (end == OutputEnd::Vanished) {
      OutputVanishedDialog(ui, output.Path());
    } else {
      NotEnoughSpaceDialog(ui, mode);
    }
    KeepAllSent(fates);
    hurlCount = 0;
  }

  RemoveHurledLines(document, fates, mode);
  session.GoToLine(document.CurrentLine, state.CursorRow);
  session.view().RedrawWindow();
  if (!place || hurlCount == 0) {
    if (place) output.Discard();
    document.Modified = true;
    session.view().ShowKeyHints();
    return;
  }

  // Only a source saved without the lines that left it may be left: else the next load would
  // bring them back, and placing them would double them. When it cannot be saved, or the
  // target's files.bbs cannot be opened, the descriptions wait in HURLTMP.KLM and can be placed
  // here instead, so that none is lost.
  const bool saved = session.SaveDocument() == 0;
  if (!saved || !session.SwitchToArea(target.area)) {
    state.QuitRequested = false;
    if (saved && !session.SwitchToArea(source)) return;
  }
  AwaitPlace(session, mode == HurlMode::Copy ? kCmdCopyFiles : kCmdHurlFiles);
}

void PlaceHurl(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  StatusMessageAt(ui, 27, "Importing File Descriptions...");
  const std::string path = TemporaryFilePath(ui.setup, kHurlFileName);
  const int row = session.State().CursorRow;
  EditorState& state = session.State();
  ImportedLines imported;
  // Lines placed before (a place that ran out of room) are in the document already.
  const DosError result = ImportLinesFile(document, path, /*afterCurrent=*/false, /*indent=*/false, &imported,
                                          state.HurlLinesPlaced);
  session.GoToLine(document.CurrentLine, row);
  // HURLTMP.KLM keeps every line until this area is saved with them (editor/hurl_file.h); out
  // of room, the rest waits for the next place.
  state.HurlLinesPlaced += imported.count;
  if (result == platform::kDosOk) {
    state.HurlInProgress = false;
    session.view().RedrawWindow();
    session.view().ShowKeyHints();
    return;
  }
  if (result == platform::kDosTooManyOpenFiles) {
    TooManyFilesDialog(ui, kHurlFileName);
    session.view().ShowKeyHints();
    return;
  }
  std::string_view why;  // other codes leave row 4 empty
  if (result == platform::kDosFileNotFound) why = "Can't seem to find the temporary hurl file !";
  if (result == platform::kDosPathNotFound) why = "Can't seem to find path to the temporary hurl file !";
  if (result == platform::kDosAccessDenied || result == 162) why = "The temporary hurl file is locked!";
  ErrorMessage(ui, 5, 3, 75, 9, "", {{2, "Kind of strange this..."}, {4, why}});
  session.view().RedrawWindow();
  session.view().ShowKeyHints();
}

void TaggedStatus(EditorSession& session) {
  Ui& ui = session.ui();
  const FilesBbsDocument& document = session.Document();
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 23, 15, 77, 22);
  toolkit::TextConsole console(*window);
  console.Write(" Scanning tagged files...");
  const int row = console.Row();
  const std::string directory = platform::WithTrailingBackslash(session.AreaPath());
  uint64_t total = 0;  // today's files do not fit the 32 bits of the DOS days
  int count = 0;
  platform::DirectoryListingCache listings;  // the directory is read once, not once a file
  for (uint32_t line = 1; line <= document.LineCount() && document.TaggedCount() > 0; ++line) {
    if (!document.IsTagged(line)) continue;
    const std::string name = document.LineFileName(line);
    if (name.empty()) continue;
    platform::DirSearch search;
    platform::DirEntry entry;
    if (search.FindFirst(directory + name, platform::kAttrAny, &entry) != platform::kDosOk) continue;
    total += entry.size;
    ++count;
  }
  console.GotoXY(1, row);
  console.WriteLine(" Summary of all tagged files.");
  console.WriteLine();
  console.WriteLine(" Number of tagged files : " + platform::PadLeft(std::to_string(count), 9));
  console.WriteLine(" Size of tagged files   : " + platform::PadLeft(std::to_string(total), 9) + " bytes");
  console.WriteLine(std::string(26, ' ') + platform::PadLeft(std::to_string(total / 1024), 9) + " Kbytes");
  WaitForKeyMessage(ui);
  session.view().ShowKeyHints();
}

}  // namespace kalmo
