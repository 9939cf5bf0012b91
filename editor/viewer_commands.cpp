// The editor's viewer commands.
#include "editor/viewer_commands.h"

#include <string>

#include "editor/external_programs.h"
#include "editor/help_command.h"
#include "inspect/ansi_viewer.h"
#include "inspect/hex_viewer.h"
#include "inspect/text_viewer.h"
#include "inspect/user_view.h"
#include "inspect/view_kinds.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// True when the setting names an external viewer; it is then run as its external-program slot.
bool ExternalViewerSet(EditorSession& session, Setting viewer) {
  // Trimmed, so a setting of blanks alone counts as not set.
  return !platform::Trim(session.setup().Text(viewer)).empty();
}

// Each slot number has to stay paired with its viewer setting: the setting decides whether the
// slot is run.
constexpr int kTextViewerSlot = 6;
constexpr int kBinaryViewerSlot = 7;

}  // namespace

void ShowAnsiFileCommand(EditorSession& session) {
  const std::string path = session.CurrentFilePath();
  if (!path.empty()) ViewAnsiFile(session.ui(), path);
}

void ShowAsUserSeesCommand(EditorSession& session) {
  const FilesBbsDocument& document = session.Document();
  const int topLine = static_cast<int>(document.CurrentLine) - session.State().CursorRow + 1;
  ViewFilesBbsAsUser(session.ui(), document, session.AreaPath(), topLine);
}

void ViewBinaryFileCommand(EditorSession& session) {
  // Tested before the path is fetched, so the external viewer's slot is run even when the current
  // line yields no file path.
  if (ExternalViewerSet(session, Setting::BinaryFileViewer)) {
    RunExternalSlot(session, kBinaryViewerSlot);
    return;
  }
  const std::string path = session.CurrentFilePath();
  if (path.empty()) return;
  Ui& ui = session.ui();
  ViewBinary(ui, path, [&ui] { ShowKalmoHelp(ui); });
}

// An external text viewer takes every file, whatever its extension; the choice by kind is reached
// only without one.
void ViewTextFileCommand(EditorSession& session) {
  if (ExternalViewerSet(session, Setting::TextFileViewer)) {
    RunExternalSlot(session, kTextViewerSlot);
    return;
  }
  const std::string path = session.CurrentFilePath();
  if (path.empty()) return;
  Ui& ui = session.ui();
  switch (ViewKindOf(path)) {
    case ViewKind::ScreenFile: ViewAnsiFile(ui, path); break;
    // Goes through the command rather than straight to the hex viewer, so an external binary
    // viewer is still honoured here.
    case ViewKind::Program: ViewBinaryFileCommand(session); break;
    case ViewKind::Other: ViewTextFile(ui, path, [&ui] { ShowKalmoHelp(ui); }); break;
  }
}

}  // namespace kalmo
