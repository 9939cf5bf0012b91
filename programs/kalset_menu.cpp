// kalset's main menu, the "eDit ctl files" submenu and the exit question.
#include "programs/kalset_menu.h"

#include <array>
#include <memory>

#include "setup/bbs_choice.h"
#include "setup/kalset_area_list.h"
#include "setup/kalset_help.h"
#include "setup/kalset_save.h"
#include "setup/kalset_screen.h"
#include "setup/other_screens.h"
#include "setup/settings_screens.h"
#include "setup/text_file_editor.h"
#include "setup/toggle_menu.h"
#include "toolkit/popup_menu.h"
#include "toolkit/row_menu.h"

namespace kalmo {

namespace {

// Runs two nested popup menus over one shared KalsetState and decides when the program may end.
// Rows from constant tables become toolkit entries through MenuLayout, and the code of a chosen
// row comes back in a MenuResult and goes through a switch to the screen it stands for. Ending is
// a flag, not a call: ExitSetup sets state.exitRequested, and the loop in RunKalsetMenu tests it
// before each pass. That loop also compares the colours before and after an entry, because an open
// menu keeps the colours it was laid out with.
struct MenuRow {
  int code;
  const char* text;
  int hot;
  const char* help;
};

// The third field is the position of the hot letter counted from 1, so 7 in text "Macros" is the M
// after the quote. The hot letters all differ; a new row needs one that is still free.
constexpr MenuRow kMainMenu[] = {
    {kMenuBbsSystem, "BBS System", 1, "Choose the BBS System The Kalmo is Supposed to Work with"},
    {kMenuGeneralItems, "General Items", 1, "Some Important information to make Kalmo work Properly"},
    {kMenuToggleFlags, "Toggle Flags", 1,
     "Keep *.bak files, Display fileInfo, Video mode, Exploding Windows and much more"},
    {kMenuColours, "Colours", 1, "Customize the Colours of Kalmo"},
    {kMenuListSetup, "List Setup", 1, "Install ALL the nice lists"},
    {kMenuAreasToList, "Areas to List", 1, "Toggle which Areas to include in lists"},
    {kMenuFilesToIgnore, "Files to ignore", 1, "Tell Kalmo which files to ignore when finding them"},
    {kMenuExternalSupport, "Xternal Support", 1, "External Support Programs"},
    {kMenuTextMacros, "text \"Macros\"", 7, "Often used texts that can be inserted inside the editor"},
    {kMenuKeyboardSetup, "Keyboard Setup", 1, "Define what keys to use to activate certain functions"},
    {kMenuCompileHelp, "cOmpile help", 2, "Compile the text help file to a usable binary help file"},
    {kMenuEditCtlFiles, "eDit ctl files", 2, "Edit the text files used by Kalmo"},
    {kMenuSaveSetup, "Save Setup", 1, "Save the Setup that you have been editing"},
    {kMenuExitSetup, "Exit Setup", 1, "When You're done editing the Setup"},
};

// These codes stay clear of the main menu's 1 to 15, so one number never means an entry in both
// menus, which share the same help hook.
constexpr int kEditAreaHeaders = 133;
constexpr int kEditAnyFile = 134;
constexpr int kEditTotalHeader = 135;
constexpr int kEditTotalFooter = 136;
constexpr int kEditNewsHeader = 137;
constexpr int kEditNewsFooter = 138;
constexpr int kEditHeadText = 139;

// Rows appear in this order, not in code order: 134 comes last. The hot positions give E, T, O, N,
// F, C and A, each used once.
constexpr MenuRow kEditMenu[] = {
    {kEditAreaHeaders, "Edit area headers ctl file", 1, "Edit the area header control file"},
    {kEditTotalHeader, "edit The total list header", 6, "Edit the total list header"},
    {kEditTotalFooter, "edit the tOtal list footer", 11, "Edit the total list footer"},
    {kEditNewsHeader, "edit the News list header ", 10, "Edit the news list header"},
    {kEditNewsFooter, "edit the news list Footer ", 20, "Edit the news list footer"},
    {kEditHeadText, "edit the files.bbs creation file", 20,
     "When a files.bbs file is created this file is inserted at the top"},
    {kEditAnyFile, "edit Any text file        ", 6, "Edit any textfile of Your own choice"},
};

// Appended directly to state.filesDirectory, so the directory text has to end with its own
// separator.
constexpr const char* kHeadTextName = "HEADTEXT.KLM";

constexpr int kMainMenuLeft = 32;
constexpr int kMainMenuTop = 7;
constexpr int kMainMenuWidth = 17;  // columns 32 to 48
constexpr int kEditMenuLeft = 44;
constexpr int kEditMenuTop = 12;

// The span takes a table of any length, so both menus are built here. The key hook is set on the
// layout and must be in place before the PopupMenu is constructed from it.
toolkit::PopupMenuLayout MenuLayout(KalsetState& state, std::span<const MenuRow> rows, int left, int top, int width) {
  toolkit::PopupMenuLayout layout = KalsetPopupMenu(state, left, top, width);
  for (const MenuRow& row : rows) layout.entries.push_back(toolkit::MenuItem(row.code, row.text, row.hot, row.help));
  layout.keyHook = HelpOnHighlighted(state);
  return layout;
}

// File names are read from the live settings at the moment of choice, so a name just changed in
// another screen is used even before the setup is saved.
void RunEditMenuEntry(KalsetState& state, int code) {
  const SetupRecord& live = state.live;
  switch (code) {
    case kEditAreaHeaders: EditTextFile(state, live.Text(Setting::AreaHeaderCtlFile), code); break;
    case kEditTotalHeader: EditTextFile(state, live.Text(Setting::HeaderOfTotalList), code); break;
    case kEditTotalFooter: EditTextFile(state, live.Text(Setting::FooterOfTotalList), code); break;
    case kEditNewsHeader: EditTextFile(state, live.Text(Setting::HeaderOfNewsList), code); break;
    case kEditNewsFooter: EditTextFile(state, live.Text(Setting::FooterOfNewsList), code); break;
    // This name is no setting: it is the files directory plus a fixed file name.
    case kEditHeadText: EditTextFile(state, state.filesDirectory + kHeadTextName, code); break;
    case kEditAnyFile: EditAnyTextFile(state, code); break;
    default: break;
  }
}

// The submenu stays until Escape; each entry edits its file and comes back to it.
void RunEditMenu(KalsetState& state) {
  toolkit::PopupMenu menu(state.console, MenuLayout(state, kEditMenu, kEditMenuLeft, kEditMenuTop, 0));
  if (!menu.Open())
    KalsetFatal(state, "Error initializing sub menu: " + std::to_string(kToolkitLayoutFailure), 1, true);
  for (;;) {
    const toolkit::MenuResult result = menu.Run();
    // Any end other than a choice leaves the submenu, a click beside it included. The main menu
    // treats the same ends differently and stays.
    if (result.end != toolkit::MenuEnd::Chosen) break;
    RunEditMenuEntry(state, result.code);
  }
  // The main menu is still open underneath, so the submenu has to go first: last opened, first
  // closed.
  menu.Close();
}

// The result matters to "Exit & Save", which may end the program only after a successful save. The
// other callers drop it because they stay in kalset either way.
bool SaveSetup(KalsetState& state) { return SaveKalsetSetup(state); }

// Returns a copy, so the caller can hold the old colours while an entry changes the live ones. The
// cast relies on the Colour values running from 0 without gaps.
std::array<uint8_t, kColourCount> LiveColours(const KalsetState& state) {
  std::array<uint8_t, kColourCount> colours{};
  for (size_t i = 0; i < kColourCount; ++i) colours[i] = state.Colour(static_cast<Colour>(i));
  return colours;
}

}  // namespace

void ExitSetup(KalsetState& state) {
  if (!state.UnsavedChanges()) {
    state.exitRequested = true;
    return;
  }
  toolkit::RowMenuLayout layout;
  layout.outer = toolkit::RowMenuLayout::AroundInside(25, 53, 17);
  // The codes 1, 2 and 3 before the help texts are the ones tested in the switch below. Positions
  // 3, 10 and 17 leave three blanks between neighbours: "Save" fills 3 to 6 and "Exit" starts at
  // 10.
  layout.entries = {{"Save", 3, 1, 1, "Save and continue to edit configuration"},
                  {"Exit", 10, 1, 2, "Exit without saving the configuration"},
                  {"Exit & Save", 17, 2, 3, "Exit and Save the configuration"}};
  layout.colours = MenuColoursOf(state);
  layout.helpLine = StatusHelpLine(state);
  toolkit::RowMenu menu(state.console, std::move(layout));
  const toolkit::RowMenuResult result = menu.Run();
  // No choice leaves exitRequested untouched, so the main loop simply carries on.
  if (!result.chosen) return;
  switch (result.code) {
    case 1: SaveSetup(state); break;
    case 2: state.exitRequested = true; break;
    case 3:
      // A refused save keeps kalset open with the changes, so that nothing the operator did
      // is lost: the disk can be freed and the save tried again (or "Exit" chosen).
      if (SaveSetup(state)) state.exitRequested = true;
      break;
    default: break;
  }
}

void RunMainMenuEntry(KalsetState& state, int code) {
  switch (code) {
    case kMenuBbsSystem: RunBbsChoice(state); break;
    case kMenuGeneralItems: RunGeneralItems(state); break;
    case kMenuToggleFlags: RunToggleFlags(state); break;
    case kMenuColours: EditColours(state); break;  // the menu loop repaints
    case kMenuListSetup: RunListSetup(state); break;
    case kMenuAreasToList:
      // The order counts: the inclusion screen runs only once the area list is there. The flag is
      // only ever set here, so an unchanged second visit does not wipe out an earlier change.
      if (EnsureKalsetAreaList(state) && EditAreaInclusion(state)) state.areaMarksChanged = true;
      state.console.DrainKeys();
      break;
    case kMenuFilesToIgnore: RunCrapFiles(state); break;
    case kMenuExternalSupport: RunExternalSupport(state); break;
    case kMenuTextMacros: RunTextMacros(state); break;
    case kMenuKeyboardSetup: EditKeyDefinitions(state); break;
    case kMenuCompileHelp:
      // An unset compileHelp makes the entry do nothing; it is tested first because it cannot be
      // called then. A false result is fatal.
      if (state.compileHelp && !state.compileHelp()) KalsetFatal(state, "", 1, true);
      break;
    case kMenuEditCtlFiles: RunEditMenu(state); break;
    case kMenuSaveSetup: SaveSetup(state); break;
    case kMenuExitSetup: ExitSetup(state); break;
    default: break;
  }
}

void RunKalsetMenu(KalsetState& state) {
  std::unique_ptr<toolkit::PopupMenu> menu;
  // Kept outside the menu object, so the highlight survives when the menu is thrown away and built
  // again.
  int highlighted = kMenuBbsSystem;
  while (!state.exitRequested) {
    if (!menu) {
      // Made again after the colours changed.
      menu = std::make_unique<toolkit::PopupMenu>(
          state.console, MenuLayout(state, kMainMenu, kMainMenuLeft, kMainMenuTop, kMainMenuWidth));
      if (!menu->Open())
        KalsetFatal(state, "Error initializing menu: " + std::to_string(kToolkitLayoutFailure), 1, true);
      menu->SetHighlighted(highlighted);
    }
    const toolkit::MenuResult result = menu->Run();
    highlighted = menu->HighlightedCode();
    // The main menu stays: a click beside it does nothing.
    if (result.end == toolkit::MenuEnd::Left && result.event.IsLeftClick()) continue;
    if (result.end != toolkit::MenuEnd::Chosen) {
      // Escape never ends kalset by itself; it moves the highlight so that the next choice saves
      // or exits.
      highlighted = state.UnsavedChanges() ? kMenuSaveSetup : kMenuExitSetup;
      menu->SetHighlighted(highlighted);
      continue;
    }
    // Taken before every entry, not just "Colours", so that a colour change is noticed whichever
    // screen made it.
    const std::array<uint8_t, kColourCount> before = LiveColours(state);
    RunMainMenuEntry(state, result.code);
    if (LiveColours(state) != before) {
      // New colours: the menu goes, the screen behind it is painted anew, the menu comes back.
      menu->Close();
      // The null pointer makes the next pass build a new menu with the new colours. If the entry
      // also asked to exit, no menu is left, hence the test after the loop.
      menu.reset();
      PaintKalsetScreen(state);
    }
  }
  if (menu) menu->Close();
}

}  // namespace kalmo
