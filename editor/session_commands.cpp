// Saving, quitting, switching area and the file information toggle.
#include "editor/session_commands.h"

#include "areas/area_pick.h"
#include "editor/hurl_file.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/text.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

// These commands decide whether the editor may leave the current document, going by HurlInProgress
// and the document's Modified flag. Quitting only raises request flags in the session state:
// QuitGuard sets QuitRequested once its checks pass, and the fast exit adds ExitProgramRequested.
// Switching picks the area first, then saves, loads the new area and last offers waiting
// descriptions. A SaveDocument result of 0 means success, and any other result keeps the editor
// where it is.
void RefuseQuitDuringHurl(Ui& ui) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 7, 13, 75, 20, "\xB4 ERROR !! \xC3");
  window->WriteCentred(2, " You Can't QUIT !!");
  window->WriteCentred(4, " You have to finish the HURL you have started.");
  window->WriteCentred(5, " Choose position to place Hurled files and Press Alt-H");
  WaitForKeyMessage(ui);
}

QuitAnswer AskQuitWithoutSaving(Ui& ui) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 7, 16, 75, 19, "\xB4 Quit ? \xC3");
  window->WriteAt(1, 1, " You haven't SAVED your work !");
  window->WriteAt(1, 2, " Do you still want to Quit ?");
  return QuitChoice(ui);
}

}  // namespace

void SaveCommand(EditorSession& session) {
  Ui& ui = session.ui();
  StatusMessageAt(ui, 35, "Saving Files.Bbs");
  const int result = session.SaveDocument();
  session.view().ShowKeyHints();
  if (result != 0) return;
  // Reached only after a successful save; otherwise this command leaves the flag alone, so
  // QuitGuard still asks about the changes.
  session.Document().Modified = false;
  const std::string lines = platform::PadLeft(std::to_string(session.Document().LineCount()), 4);
  session.StatusHandingKeyOn(lines + " Lines were saved", 30);
}

bool QuitGuard(EditorSession& session) {
  Ui& ui = session.ui();
  EditorState& state = session.State();
  if (state.HurlInProgress) {
    RefuseQuitDuringHurl(ui);
    session.view().ShowKeyHints();
    return false;
  }
  if (session.Document().Modified) {
    const QuitAnswer answer = AskQuitWithoutSaving(ui);
    // "Yes" quits and drops the changes, "save and exit" quits only if the save returns 0, and any
    // other answer stays in the editor.
    bool quit = answer == QuitAnswer::Yes;
    if (answer == QuitAnswer::SaveAndExit) quit = session.SaveDocument() == 0;
    session.view().ShowKeyHints();
    if (!quit) return false;
  }
  // The copy and move marks are cleared only once quitting is certain, so a refused quit keeps
  // them.
  state.QuitRequested = true;
  state.CopyMarkActive = false;
  state.MoveMarkActive = false;
  session.view().DrawCopyMoveIndicator();
  return true;
}

void QuitEditingCommand(EditorSession& session) { QuitGuard(session); }

void FastExitCommand(EditorSession& session) {
  if (QuitGuard(session)) session.State().ExitProgramRequested = true;
}

void SwitchAreaCommand(EditorSession& session) {
  Ui& ui = session.ui();
  EditorState& state = session.State();
  // Unlike QuitGuard, this refuses without a message.
  if (state.HurlInProgress) return;
  // The area chosen is the one the editor goes on with, once this one is saved.
  const PickedArea picked = PickArea(ui, session.areas());
  if (picked.result != PickAreaResult::Chosen) {
    session.view().ShowKeyHints();
    return;
  }
  state.CopyMarkActive = false;
  state.MoveMarkActive = false;
  session.view().DrawCopyMoveIndicator();
  // The marks are already gone here, so a failed save stays in the area without them.
  if (session.Document().Modified && session.SaveDocument() != 0) {
    session.view().ShowKeyHints();
    return;
  }
  // The offer must follow a successful switch, because it compares the waiting lines with the
  // document now open.
  if (session.SwitchToArea(picked.area)) OfferWaitingHurl(session);
}

void ToggleFileInfoCommand(EditorSession& session) {
  Ui& ui = session.ui();
  ui.fileInfoToggled = !ui.fileInfoToggled;
  session.view().ForgetFileInfo();
  session.view().ShowKeyHints();
}

}  // namespace kalmo
