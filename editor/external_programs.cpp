// The DOS shell, the external program slots, their meta values and TAGTMP.KLM.
#include "editor/external_programs.h"

#include <vector>

#include "editor/file_commands.h"
#include "filesbbs/filesbbs_io.h"
#include "frame/blank_setting.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/run_program.h"
#include "frame/temporary_files.h"
#include "platform/dos_file.h"
#include "platform/text.h"
#include "platform/text_writer.h"

namespace kalmo {

using platform::DosError;

namespace {

// Runs a shell or an outside program from the editor and then brings the editor back to where it
// stood. A slot's placeholders are filled in while the document is still in memory, because the
// run empties it. RunAfterSave keeps a fixed order: note tags and cursor, save if modified, empty,
// run, load again, restore, import. A failed save ends this before the document is emptied.
constexpr Setting kSlotSettings[kExternalSlotCount] = {
    Setting::External1,      Setting::External2,        Setting::External3,
    Setting::External4,      Setting::External5,        Setting::TextFileViewer,
    Setting::BinaryFileViewer, Setting::GifImageViewer, Setting::ArchiveViewer,
};

constexpr size_t kDescriptionColumn = 14;

// Where the editor stood before a run, to stand there again afterwards.
struct EditorPlace {
  std::vector<bool> tags;  // lines 1 .. LineCount
  int line = 1;
  int row = 1;
  uint16_t column = 1;
};

EditorPlace RememberPlace(EditorSession& session) {
  const FilesBbsDocument& document = session.Document();
  EditorPlace place;
  place.tags.reserve(document.LineCount());
  for (uint32_t line = 1; line <= document.LineCount(); ++line) place.tags.push_back(document.IsTagged(line));
  place.line = static_cast<int>(document.CurrentLine);
  place.row = session.State().CursorRow;
  place.column = session.State().CursorColumn;
  return place;
}

void RestorePlace(EditorSession& session, const EditorPlace& place) {
  FilesBbsDocument& document = session.Document();
  for (uint32_t line = 1; line <= place.tags.size() && line <= document.LineCount(); ++line)
    document.SetTagged(line, place.tags[line - 1]);
  document.Modified = false;
  session.GoToLine(place.line, place.row);
  session.State().CursorColumn = place.column;
}

// The file of a line in the area's directory as it is on disk (the name as written when the
// file is not there).
std::string OnDiskName(EditorSession& session, const std::string& name) {
  std::string onDisk = platform::FileNamePart(NativePathOf(session.AreaPath() + name));
  return onDisk.empty() ? name : onDisk;
}

// Writes TAGTMP.KLM; false when it could not be written completely.
bool WriteTagFile(EditorSession& session, const std::string& path) {
  const FilesBbsDocument& document = session.Document();
  platform::TextWriter writer;
  if (writer.Create(path) != platform::kDosOk) return false;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) {
    if (!document.IsTagged(line)) continue;
    const std::string name = document.LineFileName(line);
    if (!name.empty()) writer.WriteLine(NativePathOf(session.AreaPath() + name));
  }
  if (writer.Close() == platform::kDosOk) return true;
  platform::DeleteFile(path);
  return false;
}

struct EditorRun {
  int saveResult = 0;  // not 0: the document could not be saved and nothing ran
  ProgramRun run;
};

EditorRun RunAfterSave(EditorSession& session, std::string_view commandLine) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  const EditorPlace place = RememberPlace(session);
  EditorRun result;
  if (document.Modified) {
    result.saveResult = session.SaveDocument();
    if (result.saveResult != 0) return result;
  }
  document.ResetDocument();

  RunOptions options;
  options.directory = session.AreaPath();
  options.markPrompt = true;
  options.pauseAfter = !commandLine.empty() && ui.setup.Flag(Setting::PauseAfterDosShell);
  result.run = RunProgram(ui, commandLine, options);

  if (!session.SwitchToArea(session.Area())) return result;
  RestorePlace(session, place);
  ImportUnderCurrentLine(session, TemporaryFilePath(ui.setup, kImportFileName));
  session.view().RedrawWindow();
  session.view().ShowKeyHints();
  return result;
}

// The run of a command: a program that could not start is reported on the status line (a
// failed save has had its own dialogs).
void RunAndReport(EditorSession& session, std::string_view commandLine) {
  const EditorRun result = RunAfterSave(session, commandLine);
  if (result.saveResult == 0 && !result.run.Ran()) ReportDosError(session, result.run.startError);
}

}  // namespace

DosError ImportUnderCurrentLine(EditorSession& session, std::string_view path, ImportedLines* imported) {
  FilesBbsDocument& document = session.Document();
  const int line = static_cast<int>(document.CurrentLine);
  const int row = session.State().CursorRow;
  ImportedLines lines;
  const DosError result = ImportLinesFile(document, path, /*afterCurrent=*/true, /*indent=*/true, &lines);
  if (lines.count > 0) {
    const int first = static_cast<int>(lines.firstLine);
    session.GoToLine(first, row + (first - line));
  } else {
    session.GoToLine(line, row);
  }
  if (imported) *imported = lines;
  return result;
}

DosError RunFromEditor(EditorSession& session, std::string_view commandLine) {
  const EditorRun result = RunAfterSave(session, commandLine);
  // Both failures share one return value here, with the save's first; RunAndReport uses EditorRun
  // because it must tell them apart.
  return result.saveResult != 0 ? static_cast<DosError>(result.saveResult) : result.run.startError;
}

MetaValues CurrentMetaValues(EditorSession& session) {
  const FilesBbsDocument& document = session.Document();
  const std::string name = document.CurrentFileName();
  MetaValues values;
  values.areaPath = NativePathOf(session.AreaPath());
  values.filesBbs = NativePathOf(session.AreaFilesBbs());
  values.filePath = name.empty() ? values.areaPath : NativePathOf(session.AreaPath() + name);
  values.fileName = name.empty() ? std::string() : OnDiskName(session, name);
  values.tagFile = NativePathOf(TemporaryFilePath(session.setup(), kTagFileName));
  values.areaName = session.AreaName();
  const std::string_view text = document.GetCurrentText();
  if (!name.empty() && text.size() >= kDescriptionColumn) values.description = platform::Trim(text.substr(kDescriptionColumn - 1));
  return values;
}

std::optional<std::string> ExpandMetaStrings(EditorSession& session, std::string_view commandLine) {
  if (commandLine.find(kTagFileMeta) != std::string_view::npos &&
      !WriteTagFile(session, TemporaryFilePath(session.setup(), kTagFileName))) {
    ErrorMessage(session.ui(), 10, 3, 70, 9, "",
                 {{2, "The temporary file containing"}, {3, "tagged filenames couldn't be created!"}});
    session.view().ShowKeyHints();
    return std::nullopt;
  }
  return ExpandMetaValues(commandLine, CurrentMetaValues(session));
}

void RunExternalSlot(EditorSession& session, int slot) {
  if (slot < 1 || slot > kExternalSlotCount) return;
  Ui& ui = session.ui();
  const Setting setting = kSlotSettings[slot - 1];
  const std::string command = platform::TrimTrailingSpaces(ui.setup.Text(setting));
  if (platform::Trim(command).empty()) {
    BlankSettingMessage(ui, setting);
    session.view().ShowKeyHints();
    return;
  }
  const std::optional<std::string> expanded = ExpandMetaStrings(session, command);
  if (!expanded) return;
  RunAndReport(session, *expanded);
  platform::DeleteFile(TemporaryFilePath(ui.setup, kTagFileName));  // when there is one
}

void ShellToDos(EditorSession& session) { RunAndReport(session, ""); }

}  // namespace kalmo
