// The editor's help command, kalmo's help window and its fallback window.
#include "editor/help_command.h"

#include <array>
#include <string_view>

#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "helpfile/help_file.h"
#include "helpfile/help_file_location.h"
#include "toolkit/help_viewer.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

// Finds the help file, opens it and runs the viewer on one fixed topic. An empty path, a failed
// open and a viewer that returns false all end in the same verse window, which waits for a key.
// The command wrapper then puts the key hints back on the status line.
constexpr std::string_view kHelpFileName = "KALMO.HLP";
constexpr uint16_t kEditorTopic = 2;

constexpr std::array<std::string_view, 7> kNoHelpLines = {
    "I went to fetch some help for you,",
    "through every PATH the system knew;",
    "I knocked on doors, I searched each shelf,",
    "and found you'll have to help yourself.",
    "",
    "Could it be that KALMO.HLP has gone missing?",
    "",
};

void ShowNoHelpWindow(Ui& ui) {
  // Held as a local so that it lasts through the key wait; the window, declared later, is
  // destroyed before it.
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 10, 2, 70, 12);
  // Index 0 goes to window row 2 and index 6 to row 8, so added lines must still fit the window's
  // height.
  for (size_t i = 0; i < kNoHelpLines.size(); ++i) {
    window->WriteCentred(static_cast<int>(i) + 2, kNoHelpLines[i]);
  }
  ErrorSound(ui);
  WaitForKeyMessage(ui);
}

// Column 7, rows 2 to ScreenRows - 2, as wide as the file was made for; zoomed it leaves the
// status line free.
toolkit::HelpViewerLook KalmoHelpLook(Ui& ui, int fileWidth) {
  toolkit::HelpViewerLook look;
  const int rows = ui.ScreenRows();
  look.outer = toolkit::HelpWindowAt(7, 2, rows - 2, fileWidth);
  look.bottomFromEnd = 2;
  // With 25 screen rows the normal window is given bottom row 23 and the zoomed one row 24, so row
  // 25 stays free.
  look.zoomed = toolkit::Rect{1, 1, 80, rows - 1};
  look.text = look.frameAttr = ui.Colour(Colour::HelpScreen);
  const uint8_t hiLight = ui.Colour(Colour::HelpScreenHiLight);
  look.alternate = {hiLight, hiLight, hiLight};
  look.crossRef = hiLight;
  look.selected = ui.Colour(Colour::MenuSelectBar);
  look.frameTexts = {toolkit::FrameText::BottomLeft(" F1-Index / Alt-Z Zoom ")};
  return look;
}

}  // namespace

std::string FindHelpFile() { return LocateHelpFile(kHelpFileName, true); }

void ShowKalmoHelp(Ui& ui) {
  const std::string path = FindHelpFile();
  HelpFile help;
  if (!path.empty() && help.Open(path) == HelpFileStatus::Ok) {
    StatusMessage(ui, "Press escape to leave the help system");
    // The width comes from the opened file, so the look can only be built after Open has
    // succeeded.
    if (toolkit::RunHelpViewer(ui.console, help, kEditorTopic, KalmoHelpLook(ui, help.WindowWidth()))) {
      return;
    }
  }
  ShowNoHelpWindow(ui);
}

void OnLineHelpCommand(EditorSession& session) {
  ShowKalmoHelp(session.ui());
  session.view().ShowKeyHints();
}

}  // namespace kalmo
