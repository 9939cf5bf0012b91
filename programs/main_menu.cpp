// The main menu and its loop.
#include "programs/main_menu.h"

#include "areas/area_pick.h"
#include "editor/editor_screen.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/version_screen.h"
#include "lists/list_run.h"
#include "platform/text.h"
#include "toolkit/window.h"

namespace kalmo {

using toolkit::MenuItem;
using toolkit::MenuTitle;

// Lays out a pull-down bar and runs it in a loop that turns each chosen entry into a call. The
// constructor builds the titles and boxes once, and their entry numbers come back in the
// MenuResult that Loop passes to RunEntry. The end of the program is the flag exitRequested_, set
// by Escape, by the Quit question or by the editor's result, and tested by Loop between entries.
// The areas, the document and the editor memory are held by reference and must outlive the menu.
toolkit::MenuBarLayout MainMenuLayout(const Ui& ui) {
  toolkit::MenuBarLayout layout = MenuBarInMenuColours(ui);

  // This title and "Quit" have no box, so RunEntry handles their own codes. "Lists" and "Kalmo..."
  // open boxes, and RunEntry has no case for their title codes.
  MenuTitle areas;
  areas.text = "Area Maintenance";
  areas.column = 6;
  areas.code = kEntryAreaMaintenance;
  areas.help = "Lets you choose an area to work on";

  MenuTitle lists;
  lists.text = "Lists";
  lists.column = 32;
  lists.code = kEntryLists;
  lists.help = "Create Filelists ";
  // Each box starts one column left of its title, 31 for 32 and 47 for 48, and on the row below
  // the bar. Move title and box together.
  lists.boxLeft = 31;
  lists.boxTop = 2;
  lists.entries = {
      MenuItem(kEntryTotalList, "Total List", 1, "Creates a Total Filelist"),
      MenuItem(kEntryNewsList, "News List", 1, "Creates a List containing new Files"),
      MenuItem(kEntryBothLists, "Both Total/New", 1, "Creates both a total and a New Filelist"),
      MenuItem(kEntryCondensedList, "Condensed List", 1,
            "Creates a list containing all Areas in condensed mode"),
  };

  MenuTitle kalmo;
  kalmo.text = "Kalmo...";
  kalmo.column = 48;
  kalmo.code = kEntryKalmo;
  kalmo.help = "Some General Information";
  kalmo.boxLeft = 47;
  kalmo.boxTop = 2;
  kalmo.entries = {
      MenuItem(kEntryVersion, "Version", 1, "Displays Version Information"),
      MenuItem(kEntryGeneralInfo, "General Info", 1, "Some General Information"),
  };

  MenuTitle quit;
  quit.text = "Quit";
  quit.column = 68;
  quit.code = kEntryQuit;
  quit.help = "Exit Kalmo";

  layout.titles = {areas, lists, kalmo, quit};
  // The bar is the main menu and stays: a click beside an open box closes the box.
  layout.outsideClickClosesBoxes = true;
  return layout;
}

MainMenu::MainMenu(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& editorMemory)
    : ui_(ui),
      areas_(areas),
      document_(document),
      editorMemory_(editorMemory),
      bar_(ui.console, MainMenuLayout(ui)) {
  // Drawn here so that the bar is on the screen before Loop first waits for input.
  bar_.Draw();
}

void MainMenu::Loop() {
  while (!exitRequested_) {
    toolkit::MenuResult result = bar_.Run();
    if (result.end == toolkit::MenuEnd::Left) {
      // Esc (or a right click) on the bar ends the program at once; a click beside the bar
      // does nothing.
      if (result.event.IsEscape()) exitRequested_ = true;
      continue;
    }
    if (result.end == toolkit::MenuEnd::Chosen) RunEntry(result.code);
  }
}

void MainMenu::RunEntry(int entry) {
  switch (entry) {
    case kEntryAreaMaintenance: {
      // The area chosen is the one the editor opens; after one too long to edit the pick list
      // comes back for another.
      for (EditorEnd end = EditorEnd::TooLongToEdit; end == EditorEnd::TooLongToEdit;) {
        // end starts as TooLongToEdit only to let the first pass in; any other result of RunEditor
        // ends the loop.
        const PickedArea picked = PickArea(ui_, areas_);
        if (picked.result != PickAreaResult::Chosen) break;
        // Must be set before RunEditor, which gets the areas but not the picked one. A cancelled
        // pick breaks out above and leaves the current area as it was.
        areas_.current = picked.area;
        end = RunEditor(ui_, areas_, document_, editorMemory_);
        if (end == EditorEnd::ExitProgram) exitRequested_ = true;
        bar_.Draw();
      }
      // Covers the way out through a cancelled pick, which skips the redraw inside the loop.
      bar_.Draw();
      break;
    }
    case kEntryQuit:
      exitRequested_ = YesNoChoice(ui_);
      break;
    case kEntryTotalList:
    case kEntryNewsList:
    case kEntryBothLists:
    case kEntryCondensedList:
      RunLists(entry);
      break;
    case kEntryVersion:
      EdgeBlip(ui_);
      ShowVersionScreen(ui_, true);
      break;
    case kEntryGeneralInfo:
      ShowGeneralInfo(ui_);
      break;
    default:
      break;
  }
}

// Entries 5-8: each list is asked for only when its name setting is not empty.
void MainMenu::RunLists(int entry) {
  // Trimmed first, so a name of nothing but blanks counts as empty.
  auto named = [this](Setting setting) { return !platform::Trim(ui_.setup.Text(setting)).empty(); };
  // With "Both Total/New" and only the total list named, total is true and news false, and just
  // the total list is made.
  bool total = (entry == kEntryTotalList || entry == kEntryBothLists) && named(Setting::TotalListName);
  bool news = (entry == kEntryNewsList || entry == kEntryBothLists) && named(Setting::NewsListName);
  bool condensed = entry == kEntryCondensedList && named(Setting::CondensedListName);
  if (total || news || condensed) CreateFileLists(ui_, areas_, total, news, condensed);
  // Runs even when no list was made, so that keys typed meanwhile do not act on the menu.
  ui_.console.DrainKeys();
}

void MainMenu::Remove() { bar_.Erase(); }

void ShowGeneralInfo(Ui& ui) {
  toolkit::Screen& screen = ui.screen();
  toolkit::CursorShape shape = screen.Shape();
  screen.SetCursorShape(toolkit::CursorShape::Hidden);
  {
    // The enclosing block ends the window's life before the cursor shape is put back.
    auto window = OpenMenuWindow(ui, 5, 4, 76, 21);
    window->WriteCentred(9, "KALMO --- In the future.");
    window->WriteCentred(11, "This program will be what you want it to be.");
    window->WriteAt(10, 12, "-  All requests for new functions appreciated");
    window->WriteAt(10, 13, "-  All thoughts about the functionality of");
    window->WriteAt(10, 14, "   existing features more than welcome");
    WaitForKeyMessage(ui);
  }
  screen.SetCursorShape(shape);
}

}  // namespace kalmo
