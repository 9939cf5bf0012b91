// A member the unpacker took out and its viewer, through KMBAT.BAT when the viewer is external.
#include "inspect/run_and_view.h"

#include <optional>

#include "frame/run_program.h"
#include "frame/shell_quote.h"
#include "inspect/ansi_viewer.h"
#include "inspect/hex_viewer.h"
#include "inspect/text_viewer.h"
#include "inspect/unpacker_run.h"
#include "inspect/view_kinds.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/program_dir.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// The external viewer of the settings that shows a file of this kind, if one is set.
std::optional<Setting> ExternalViewerFor(const SetupRecord& setup, ViewKind kind) {
  // Only Program files look at the binary viewer setting. ScreenFile gets the text setting here
  // too, but the next line turns that kind away before it is used.
  const Setting viewer = kind == ViewKind::Program ? Setting::BinaryFileViewer : Setting::TextFileViewer;
  // A setting that holds nothing but blanks counts as not set, so the caller falls back to the
  // built-in viewer.
  if (kind == ViewKind::ScreenFile || platform::Trim(setup.Text(viewer)).empty()) return std::nullopt;
  return viewer;
}

// Writes the batch file whole; false (and nothing left behind) when that fails.
bool WriteBatchFile(const std::string& path, const std::string& text) {
  // Clears a batch file left by an earlier run. The result is ignored because there may be none;
  // Create decides whether the path is usable.
  platform::DeleteFile(path);
  platform::DosFile file;
  if (file.Create(path) != platform::kDosOk) return false;
  uint32_t written = 0;
  // A write can report success and still store fewer bytes, so the count is compared too. Half a
  // command line must not reach the shell.
  const bool whole = file.Write(text.data(), static_cast<uint32_t>(text.size()), &written) == platform::kDosOk &&
                     written == text.size();
  // Close stands first in the condition so that it runs even after a short write; the file is then
  // closed before it is deleted below.
  if (file.Close() == platform::kDosOk && whole) return true;
  platform::DeleteFile(path);
  return false;
}

bool FileIsThere(std::string_view path) {
  platform::FileIdentity identity;
  return platform::IdentifyFile(path, &identity) == platform::kDosOk && identity.exists;
}

}  // namespace

std::string BatchFileText(std::string_view viewerLine) { return "#!/bin/sh\n" + std::string(viewerLine) + "\n"; }

namespace {

// The viewer's command line for file, its meta strings replaced.
std::string ViewerLine(Ui& ui, Setting viewer, std::string_view file, const ViewContext& context) {
  // Works on a copy, so the caller's context keeps its own values for the next file.
  MetaValues values = context.meta;
  values.filePath = std::string(file);
  values.fileName = platform::FileNamePart(file);
  values.description.clear();
  return ExpandMetaValues(platform::TrimTrailingSpaces(ui.setup.Text(viewer)), values);
}

// The built-in viewer of the file's kind, when the file is there.
void ViewInside(Ui& ui, ViewKind kind, std::string_view file, const ViewContext& context) {
  // ViewFile comes here without having looked for the file; RunAndView has already done so.
  if (!FileIsThere(file)) return;
  switch (kind) {
    case ViewKind::Program: ViewBinary(ui, file, context.showHelp); break;
    case ViewKind::ScreenFile: ViewAnsiFile(ui, file); break;
    case ViewKind::Other: ViewTextFile(ui, file, context.showHelp); break;
  }
}

void AfterViewing(Ui& ui, const ViewContext& context) {
  // The callback may be empty, and calling an empty std::function throws.
  if (context.takeProgramLines) context.takeProgramLines();
  // Comes last so that keys typed during the viewer and the callback are both dropped.
  ui.console.DrainKeys();
}

}  // namespace

void RunAndView(Ui& ui, const UnpackCommand& command, std::string_view file, const ViewContext& context,
                std::string_view outputDirectory) {
  // Success is judged by whether the file exists afterwards. The run's result serves only for its
  // output text.
  const UnpackerRun unpacked = RunUnpackerOutOfSight(ui, command, outputDirectory);
  if (!FileIsThere(file)) {
    ShowUnpackerOutput(ui, "\"" + platform::FileNamePart(file) + "\" could not be unpacked.", unpacked.output);
    AfterViewing(ui, context);
    return;
  }
  const ViewKind kind = ViewKindOf(file);
  std::optional<Setting> viewer = ExternalViewerFor(ui.setup, kind);
  const std::string batchPath = platform::ProgramDirectory() + std::string(kBatchFileName);
  // Resetting viewer on a failed write sends the test below to the built-in branch.
  if (viewer && !WriteBatchFile(batchPath, BatchFileText(ViewerLine(ui, *viewer, file, context)))) viewer.reset();
  if (viewer) {
    // Naming the shell means the script needs no execute permission; the quoting keeps a program
    // directory with spaces in one argument.
    RunProgram(ui, "/bin/sh " + ShellQuoted(batchPath), RunOptions{});
    platform::DeleteFile(batchPath);
  } else {
    ViewInside(ui, kind, file, context);
  }
  AfterViewing(ui, context);
}

void ViewFile(Ui& ui, std::string_view file, const ViewContext& context) {
  const ViewKind kind = ViewKindOf(file);
  if (const std::optional<Setting> viewer = ExternalViewerFor(ui.setup, kind)) {
    RunProgram(ui, ViewerLine(ui, *viewer, file, context), RunOptions{});
  } else {
    ViewInside(ui, kind, file, context);
  }
  AfterViewing(ui, context);
}

}  // namespace kalmo
