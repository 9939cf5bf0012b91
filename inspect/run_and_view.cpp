// A command and the viewer of the file it made, through KMBAT.BAT when the viewer is external.
#include "inspect/run_and_view.h"

#include <optional>

#include "frame/run_program.h"
#include "frame/shell_quote.h"
#include "inspect/ansi_viewer.h"
#include "inspect/hex_viewer.h"
#include "inspect/view_kinds.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/program_dir.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr std::string_view kShellLine = "echo '* Type EXIT to return to KALMO'";

// The external viewer of the settings that shows a file of this kind, if one is set.
std::optional<Setting> ExternalViewerFor(const SetupRecord& setup, ViewKind kind) {
  const Setting viewer = kind == ViewKind::Program ? Setting::BinaryFileViewer : Setting::TextFileViewer;
  if (kind == ViewKind::ScreenFile || platform::Trim(setup.Text(viewer)).empty()) return std::nullopt;
  return viewer;
}

// Writes the batch file whole; false (and nothing left behind) when that fails.
bool WriteBatchFile(const std::string& path, const std::string& text) {
  platform::DeleteFile(path);
  platform::DosFile file;
  if (file.Create(path) != platform::kDosOk) return false;
  uint32_t written = 0;
  const bool whole = file.Write(text.data(), static_cast<uint32_t>(text.size()), &written) == platform::kDosOk &&
                     written == text.size();
  if (file.Close() == platform::kDosOk && whole) return true;
  platform::DeleteFile(path);
  return false;
}

bool FileIsThere(std::string_view path) {
  platform::FileIdentity identity;
  return platform::IdentifyFile(path, &identity) == platform::kDosOk && identity.exists;
}

}  // namespace

std::string BatchFileText(std::string_view command, std::string_view viewerLine) {
  std::string text = "#!/bin/sh\n";
  if (command.empty()) text += std::string(kShellLine) + "\n";
  text += std::string(command) + "\n";
  text += std::string(viewerLine) + "\n";
  return text;
}

namespace {

// The viewer's command line for file, its meta strings replaced.
std::string ViewerLine(Ui& ui, Setting viewer, std::string_view file, const ViewContext& context) {
  MetaValues values = context.meta;
  values.filePath = std::string(file);
  values.fileName = platform::FileNamePart(file);
  values.description.clear();
  return ExpandMetaValues(platform::TrimTrailingSpaces(ui.setup.Text(viewer)), values);
}

// The built-in viewer of the file's kind, when it has one and the file is there.
void ViewInside(Ui& ui, ViewKind kind, std::string_view file, const ViewContext& context) {
  if (!FileIsThere(file)) return;
  if (kind == ViewKind::Program) ViewBinary(ui, file, context.showHelp);
  if (kind == ViewKind::ScreenFile) ViewAnsiFile(ui, file);
}

void AfterViewing(Ui& ui, const ViewContext& context) {
  if (context.takeProgramLines) context.takeProgramLines();
  ui.console.DrainKeys();
}

}  // namespace

void RunAndView(Ui& ui, std::string_view command, std::string_view file, const ViewContext& context,
                std::string_view directory) {
  const ViewKind kind = ViewKindOf(file);
  std::optional<Setting> viewer = ExternalViewerFor(ui.setup, kind);

  const std::string batchPath = platform::ProgramDirectory() + std::string(kBatchFileName);
  if (viewer && !WriteBatchFile(batchPath, BatchFileText(command, ViewerLine(ui, *viewer, file, context)))) {
    viewer.reset();
  }

  RunOptions options;
  options.directory = std::string(directory);
  options.pauseAfter = !command.empty();
  options.pauseWhen = [file](const ProgramRun&) { return !FileIsThere(file); };
  RunProgram(ui, viewer ? "/bin/sh " + ShellQuoted(batchPath) : std::string(command), options);

  if (!viewer) ViewInside(ui, kind, file, context);
  if (viewer) platform::DeleteFile(batchPath);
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
