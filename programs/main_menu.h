// The main menu of kalmo: the pull-down bar on the top row with its two submenus, the loop
// that runs the chosen entries until the operator quits, and the general information screen.
#pragma once

#include <memory>

#include "frame/board_areas.h"
#include "filesbbs/editor_memory.h"
#include "filesbbs/filesbbs_document.h"
#include "frame/ui.h"
#include "toolkit/menu_bar.h"

namespace kalmo {

// Entry numbers the menu returns.
enum MainMenuEntry : int {
  kEntryAreaMaintenance = 1,
  kEntryLists = 2,
  kEntryKalmo = 3,
  kEntryQuit = 4,
  kEntryTotalList = 5,
  kEntryNewsList = 6,
  kEntryBothLists = 7,
  kEntryCondensedList = 8,
  kEntryVersion = 9,
  kEntryGeneralInfo = 10,
};

// The bar with its titles, pulldowns, hot letters, help texts and colours.
toolkit::MenuBarLayout MainMenuLayout(const Ui& ui);

class MainMenu {
 public:
  // The menu opens the areas in the editor, on document, with the editor's memory.
  MainMenu(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& editorMemory);

  // Runs the menu until the program is to end (Esc on the bar, "Quit" answered "Yes", or
  // "Fast exit from program" in the editor).
  void Loop();
  // Runs one chosen entry.
  void RunEntry(int entry);
  // Removes the bar from the screen.
  void Remove();

  toolkit::MenuBar& bar() { return bar_; }
  bool ExitRequested() const { return exitRequested_; }

 private:
  void RunLists(int entry);

  Ui& ui_;
  BoardAreas& areas_;
  FilesBbsDocument& document_;
  EditorMemory& editorMemory_;
  toolkit::MenuBar bar_;
  bool exitRequested_ = false;
};

void ShowGeneralInfo(Ui& ui);

}  // namespace kalmo
