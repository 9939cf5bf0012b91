// Saving, quitting, switching area and the file information toggle.
#include "editor/session_commands.h"

#include "areas/area_pick.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/text.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

void RefuseQuitDuringHurl(KalmoApp& app) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 7, 13, 75, 20, "\xB4 ERROR !! \xC3");
  window->WriteCentred(2, " You Can't QUIT !!");
  window->WriteCentred(4, " You have to finish the HURL you have started.");
  window->WriteCentred(5, " Choose position to place Hurled files and Press Alt-H");
  WaitForKeyMessage(app);
}

QuitAnswer AskQuitWithoutSaving(KalmoApp& app) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 7, 16, 75, 19, "\xB4 Quit ? \xC3");
  window->WriteAt(1, 1, " You haven't SAVED your work !");
  window->WriteAt(1, 2, " Do you still want to Quit ?");
  return QuitChoice(app);
}

}  // namespace

void SaveCommand(EditorView& view) {
  KalmoApp& app = view.App();
  StatusMessageAt(app, 35, "Saving Files.Bbs");
  const int result = view.SaveDocument();
  view.ShowKeyHints();
  if (result != 0) return;
  view.Document().Modified = false;
  view.StatusUntilKey(platform::PadLeft(std::to_string(view.Document().LineCount()), 4) + " Lines were saved", 30);
}

bool QuitGuard(EditorView& view) {
  KalmoApp& app = view.App();
  EditorState& state = view.State();
  if (state.HurlInProgress) {
    RefuseQuitDuringHurl(app);
    view.ShowKeyHints();
    return false;
  }
  if (view.Document().Modified) {
    const QuitAnswer answer = AskQuitWithoutSaving(app);
    bool quit = answer == QuitAnswer::Yes;
    if (answer == QuitAnswer::SaveAndExit) quit = view.SaveDocument() == 0;
    view.ShowKeyHints();
    if (!quit) return false;
  }
  state.QuitRequested = true;
  state.CopyMarkActive = false;
  state.MoveMarkActive = false;
  view.DrawCopyMoveIndicator();
  return true;
}

void QuitEditingCommand(EditorView& view) { QuitGuard(view); }

void FastExitCommand(EditorView& view) {
  if (QuitGuard(view)) view.State().ExitProgramRequested = true;
}

void SwitchAreaCommand(EditorView& view) {
  KalmoApp& app = view.App();
  EditorState& state = view.State();
  if (state.HurlInProgress) return;
  const int previousArea = app.currentArea;
  if (PickArea(app) != PickAreaResult::Chosen) {
    view.ShowKeyHints();
    return;
  }
  const int chosenArea = app.currentArea;
  app.currentArea = previousArea;
  state.CopyMarkActive = false;
  state.MoveMarkActive = false;
  view.DrawCopyMoveIndicator();
  if (view.Document().Modified && view.SaveDocument() != 0) {
    view.ShowKeyHints();
    return;
  }
  view.SwitchToArea(chosenArea);
}

void ToggleFileInfoCommand(EditorView& view) {
  SetupRecord& setup = view.App().setup;
  setup.SetFlag(Setting::DisplayFileInfo, !setup.Flag(Setting::DisplayFileInfo));
  view.ForgetFileInfo();
  view.ShowKeyHints();
}

}  // namespace kalmo
