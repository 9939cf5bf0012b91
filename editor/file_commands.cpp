// The editor commands that act on the file of a line: deleting it (with or without its line),
// deleting every tagged file with its line, renaming it; the memory and disk-space window and
// the window of assigned external programs; and the two tests of whether a file exists.
//
// Nothing here drops a line unless the disk said the file is gone or deleted it: a file that
// cannot be deleted keeps its line, and a download directory that is not there is reported.
#include "editor/file_commands.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "filesbbs/line_grammar.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/dir_search.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/line_reader.h"
#include "platform/path_lookup.h"
#include "platform/text.h"
#include "settings/date_format.h"
#include "toolkit/input_field.h"

namespace kalmo {

using platform::DosError;

namespace {

// "┤ " + word + " ├".
std::string FrameTitle(std::string_view word) {
  return std::string("\xB4 ") + std::string(word) + " \xC3";
}

// Memory the host can still give, in bytes: MemAvailable of /proc/meminfo, or the free
// physical pages when that cannot be read.
uint64_t FreeMemoryBytes() {
  platform::LineReader reader;
  if (reader.Open("/proc/meminfo") == platform::kDosOk) {
    std::string line;
    while (!reader.AtEnd() && reader.ReadLine(&line) == platform::kDosOk) {
      constexpr std::string_view kKey = "MemAvailable:";
      if (!line.starts_with(kKey)) continue;
      std::string number = platform::Trim(line.substr(kKey.size()));
      size_t unit = number.find(' ');
      long kilobytes = 0;
      if (platform::ParseInteger(number.substr(0, unit), &kilobytes) && kilobytes >= 0)
        return static_cast<uint64_t>(kilobytes) * 1024;
    }
  }
  long pages = sysconf(_SC_AVPHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

// Asks "Delete this File ?" for the current line's file; on "Yes" deletes it.
//   true  the file was deleted;
//   false "No", or DOS refused (the error was shown and waited for).
bool ConfirmAndDeleteFile(EditorSession& session, const std::string& path) {
  Ui& ui = session.ui();
  auto window = OpenMessageWindow(ui, 40, 15, 70, 20);
  window->WriteAt(3, 2, "Delete this File ?");
  window->WriteAt(3, 3, platform::FileNamePart(path));
  EdgeBlip(ui);
  if (!YesNoChoice(ui)) return false;
  DosError error = platform::DeleteFile(path);
  if (error != platform::kDosOk) {
    window->ClearInside();
    window->WriteAt(2, 2, "Couldn't Delete the File !");
    window->WriteAt(2, 3, "Error : " + platform::DosErrorText(error));
    WaitForKeyMessage(ui);
  }
  EdgeBlip(ui);
  return error == platform::kDosOk;
}

// The current line, as "Delete line" removes it.
void DeleteCurrentLine(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  if (document.DeleteLine(document.CurrentLine)) session.view().RedrawWindow();
}

// The shared part of the two "Remove file" commands.
void RemoveFile(EditorSession& session, bool withLine) {
  FilesBbsDocument& document = session.Document();
  document.Modified = true;
  std::string path = session.CurrentFilePath();
  DosError error = platform::kDosOk;
  FilePresence presence = path.empty() ? FilePresence::Missing : ProbeFileByOpen(path, &error);
  if (presence == FilePresence::Present) {
    if (ConfirmAndDeleteFile(session, path) && withLine) DeleteCurrentLine(session);
  } else if (presence == FilePresence::Missing) {
    if (withLine) DeleteCurrentLine(session);
  }
  session.view().ForgetFileInfo();
  session.view().ShowKeyHints();
  if (presence == FilePresence::Unreachable) ReportDosError(session, error);
}

// One text line of the external-programs window: a label padded by the caller and a setting.
struct ProgramRow {
  int row;
  std::string_view label;
  Setting setting;
};

constexpr ProgramRow kProgramRows[] = {
    {8, "LZH/LZS/AR Unpacker: ", Setting::LzhUnpacker},
    {9, "ZIP Unpacker       : ", Setting::ZipUnpacker},
    {10, "ARJ Unpacker       : ", Setting::ArjUnpacker},
    {11, "ARC/PAK Unpacker   : ", Setting::ArcUnpacker},
    {12, "HYP Unpacker       : ", Setting::HypUnpacker},
    {13, "ZOO Unpacker       : ", Setting::ZooUnpacker},
    {14, "SQZ Unpacker       : ", Setting::SqzUnpacker},
    {16, "Binary Viewer      : ", Setting::BinaryFileViewer},
    {17, "Text Viewer        : ", Setting::TextFileViewer},
    {18, "Archive Viewer     : ", Setting::ArchiveViewer},
    {19, "GIF Viewer         : ", Setting::GifImageViewer},
};

constexpr Setting kExternalSettings[] = {Setting::External1, Setting::External2,
                                         Setting::External3, Setting::External4,
                                         Setting::External5};

}  // namespace

FilePresence ProbeFileByOpen(std::string_view path, DosError* error) {
  platform::DosFile file;
  DosError result = file.Open(path, platform::OpenMode::Read);
  if (result == platform::kDosOk) result = file.Close();
  if (error != nullptr) *error = result;
  switch (result) {
    case platform::kDosFileNotFound: return FilePresence::Missing;
    case platform::kDosPathNotFound:
    case platform::kDosInvalidDrive: return FilePresence::Unreachable;
    default: return FilePresence::Present;
  }
}

bool FileExistsByOpen(std::string_view path) {
  DosError error = platform::kDosOk;
  ProbeFileByOpen(path, &error);
  return error != platform::kDosFileNotFound && error != platform::kDosPathNotFound;
}

bool FileExistsBySearch(std::string_view path) {
  if (path.empty()) return false;
  platform::DirSearch search;
  platform::DirEntry entry;
  return search.FindFirst(path, platform::kAttrAny, &entry) == platform::kDosOk;
}

void ReportDosError(EditorSession& session, DosError error) {
  EdgeBlip(session.ui());
  session.view().StatusUntilKey("DOS Reports Error : " + platform::DosErrorText(error));
  session.view().ShowKeyHints();
}

void RemoveFileAndDescription(EditorSession& session) { RemoveFile(session, true); }

void RemoveFileLeaveDescription(EditorSession& session) { RemoveFile(session, false); }

void RemoveTaggedItems(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  auto window = OpenMessageWindow(ui, 40, 15, 70, 20);
  window->WriteAt(3, 2, "Delete all Tagged Lines ?");
  window->WriteAt(3, 3, "Files and Descriptions.");
  EdgeBlip(ui);
  if (!YesNoChoice(ui)) return;
  window->WriteAt(3, 4, "Killing files...");
  document.Modified = true;
  DosError unreachable = platform::kDosOk;
  platform::DirectoryListingCache listings;  // the directory is read once, not once a file
  for (uint32_t line = document.LineCount(); line >= 1; --line) {
    if (!document.IsTagged(line)) continue;
    std::string name = document.LineFileName(line);
    DosError error = platform::kDosOk;
    FilePresence presence =
        name.empty() ? FilePresence::Missing : ProbeFileByOpen(session.AreaPath() + name, &error);
    if (presence == FilePresence::Present) {
      if (platform::DeleteFile(session.AreaPath() + name) == platform::kDosOk) document.DeleteLine(line);
    } else if (presence == FilePresence::Missing) {
      document.DeleteLine(line);
    } else {
      unreachable = error;  // the directory is gone: the line stays, still tagged
    }
  }
  window->Close();
  session.GoToLine(static_cast<int>(document.CurrentLine), session.State().CursorRow);
  session.view().RedrawWindow();
  if (unreachable != platform::kDosOk) ReportDosError(session, unreachable);
}

void RenameFile(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  std::string oldName = document.CurrentFileName();
  if (oldName.empty() || !FileExistsBySearch(session.AreaPath() + oldName)) return;

  auto window = OpenMessageWindow(ui, 40, 13, 75, 18);
  window->WriteAt(3, 1, "Enter New Name of File...");
  StatusMessage(ui, "Enter the new Name of the File. Enter to Save. Escape to Discard Changes");
  toolkit::InputFieldLayout field;
  field.column = window->ScreenColumn(3);
  field.row = window->ScreenRow(3);
  field.fieldAttr = ui.Colour(Colour::MenuSelectBar);
  field.width = static_cast<int>(kMaxFileNameLength);
  field.maxLength = static_cast<int>(kMaxFileNameLength);
  field.text = oldName;
  toolkit::InputResult answer = toolkit::InputField(ui.console, field).Run();
  window->Close();
  if (!answer.accepted()) {
    session.view().ShowKeyHints();
    return;
  }

  // The new name must be one DOS could hold: anything else would move the file elsewhere or
  // hide it from every directory search.
  const std::string& newName = answer.text;
  DosError error = platform::IsValidDosName(newName)
                       ? platform::RenameFile(session.AreaPath() + oldName, session.AreaPath() + newName)
                       : platform::kDosPathNotFound;
  if (error != platform::kDosOk) {
    StatusMessage(ui, "DOS Reports Error : " + platform::DosErrorText(error));
    EdgeBlip(ui);
    ui.console.Delay(1000);
    session.view().ShowKeyHints();
    return;
  }
  document.SetCurrentText(platform::PadRight(newName, kMaxFileNameLength) + " " +
                          TextAfterFileName(document.GetCurrentText()));
  document.Modified = true;
  session.view().ForgetFileInfo();
  session.view().RedrawCurrentRow();
  session.view().ShowKeyHints();
}

void ShowMemoryStatus(EditorSession& session) {
  Ui& ui = session.ui();
  auto window = OpenMessageWindow(ui, 5, 2, 75, 22, FrameTitle("Memory status"));
  window->WriteAt(1, 2, " Current directory : " + session.AreaPath());
  window->WriteAt(1, 3, " Memory left       : " + GroupedNumber64(FreeMemoryBytes(), 8) + " Bytes");
  window->WriteAt(1, 5, " Space left on each drive : ");
  constexpr int kDrivesPerColumn = 12;  // C..N on the left, O..Z on the right
  for (int i = 0; i < 2 * kDrivesPerColumn; ++i) {
    char letter = static_cast<char>('C' + i);
    uint64_t freeBytes = 0;
    if (platform::FreeDiskSpace(letter, &freeBytes) != platform::kDosOk) freeBytes = 0;
    int column = i < kDrivesPerColumn ? 10 : 40;
    int row = 7 + i % kDrivesPerColumn;
    window->WriteAt(column, row, std::string(1, letter) + ": => " +
                                     GroupedNumber64(freeBytes / 1024, 9) + " Kbyte");
  }
  WaitForKeyMessage(ui);
  window->Close();
  session.view().ShowKeyHints();
}

void ShowExternalPrograms(EditorSession& session) {
  Ui& ui = session.ui();
  uint8_t colour = ui.Colour(Colour::HelpScreen);
  auto window = std::make_unique<toolkit::Window>(
      ui.console, toolkit::WindowLayout::Outer(2, 2, 78, 23)
                       .Colours(colour, colour)
                       .WithTitle(FrameTitle("Assigned external programs")));
  if (!window->Open()) OutOfMemoryStop(ui);
  for (int i = 0; i < 5; ++i) {
    std::string key = CommandKeyName(ui.keys, static_cast<CommandId>(kCmdDosUtility1 + i));
    window->WriteAt(2, 2 + i, platform::PadRight(key, 10) + " : " + ui.setup.Text(kExternalSettings[i]));
  }
  for (const ProgramRow& program : kProgramRows)
    window->WriteAt(2, program.row, std::string(program.label) + ui.setup.Text(program.setting));
  WaitForKeyMessage(ui);
  window->Close();
  session.view().ShowKeyHints();
}

}  // namespace kalmo
