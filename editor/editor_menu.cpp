// The editor's menu bar.
#include "editor/editor_menu.h"

#include "frame/dialogs.h"
#include "settings/key_table.h"

namespace kalmo {

using toolkit::MenuEntry;
using toolkit::MenuItem;
using toolkit::MenuTitle;

namespace {

// Builds one title of the bar with the box that opens under it. The column is where the title's
// text stands, and hot counts from 1 to its hot letter: 6 in "move/Copy" is the C, 2 in "mAcro"
// the A. The strings and entries are taken by value and moved into the result, so the title owns
// them and does not depend on anything of the caller's.
MenuTitle Title(std::string text, int column, int hot, std::string help, int boxLeft,
                std::vector<MenuEntry> entries) {
  MenuTitle title;
  title.text = std::move(text);
  title.column = column;
  title.hotPosition = hot;
  title.help = std::move(help);
  // Separate from the column because the last boxes cannot open right under their titles. Mostly
  // it is the column less one, as 2 for "File" at 3. "mAcro" stands at 63 but its box starts at
  // 54: an entry of 20 characters starting at 62 would run past column 80. "Help" at 72 has its
  // box at 61 for the same reason.
  title.boxLeft = boxLeft;
  title.entries = std::move(entries);
  return title;
}

// Built afresh on each call. Each entry carries the id of its command, the same kind of id that
// DispatchCommand takes, so entries can be reordered or moved to another box without changing how
// a choice is carried out.
std::vector<MenuTitle> EditorMenuTitles() {
  // Shared start of the help for the two hurl entries. The trailing space matters, as the ends
  // added to it begin directly with "and" or "without". It is a std::string because two string
  // literals cannot be joined with +.
  const std::string toArea = " - Move files to another area ";
  const std::string copyToArea = " - Copy files to another area ";
  // The columns are fixed numbers and are not worked out from the texts, so a longer title means
  // moving those to its right by hand: "move/Copy" starts at 31 and takes columns 31 to 39, and
  // "Search" follows at 43. The number after an entry's text likewise counts from 1 to its hot
  // letter, which is written as a capital: 8 in "strip dL counter" is the L. When a text is
  // reworded, its number has to be changed with it, or another letter is picked out.
  return {
      Title("File", 3, 1, "File related routines", 2,
            {MenuItem(kCmdSaveFilesBbs, "Save", 1, " - Save current FILES.BBS"),
             MenuItem(kCmdSwitchArea, "Load", 1, " - Switch area"),
             MenuItem(kCmdRemoveFileAndDescription, "Kill file/desc", 1, " - Remove file and description"),
             MenuItem(kCmdRemoveFileKeepDescription, "kill File", 6, " - Remove file keep description"),
             MenuItem(kCmdRemoveTaggedItems, "Kill Tagged", 6, " - Remove tagged files and descriptions"),
             MenuItem(kCmdQuitEditing, "Abort", 1, " - Abort changes and return to main menu"),
             MenuItem(kCmdRenameFile, "Rename file", 1, " - Rename file (and update FILES.BBS)"),
             MenuItem(kCmdShellToDos, "Dos shell", 1, " - Shell to DOS"),
             MenuItem(kCmdFastExit, "Fast exit", 1, " - Exit Kalmo as fast as possible")}),
      Title("Text", 10, 1, "Some routines that have to do with editing", 9,
            {MenuItem(kCmdAdoptMissingFiles, "Adopt files", 1, " - Adopt files not in FILES.BBS to end of FILES.BBS"),
             MenuItem(kCmdTagMissingFiles, "Tag missing", 1, " - Tag files in FILES.BBS but not on disk"),
             MenuItem(kCmdDeleteMissingFiles, "Remove missing", 1, " - Remove entries in FILES.BBS that do not exist"),
             MenuItem(kCmdTagDupeEntries, "tag Duplicates", 5, " - Tag dupe entries in FILES.BBS"),
             MenuItem(kCmdTagLine, "tag Line", 5, " - Tag/UnTag current line"),
             MenuItem(kCmdUntagAll, "Untag all", 1, " - UnTag all lines in FILES.BBS"),
             MenuItem(kCmdAddCharacterLiteral, "Literal", 1, " - Add character literal"),
             MenuItem(kCmdCopyDescriptionFromAbove, "Copy description", 1, " - Copy description to line below"),
             MenuItem(kCmdAddAvatarColour, "add aVatar colour", 6, " - Add Avatar colour code"),
             MenuItem(kCmdImportFileIdDiz, "Import file_id.diz", 1, " - Import FILE_ID.DIZ from current archive")}),
      Title("View", 17, 1, "View files in different ways.", 16,
            {MenuItem(kCmdGifViewer, "view GIF      - Ext", 6, " - View GIF Image on current line"),
             MenuItem(kCmdArchiveViewer, "view Archive  - Ext", 6, " - View Archive using external viewer"),
             MenuItem(kCmdViewArchiveInternal, "View archive  - Int", 1, " - View Archive using internal viewer"),
             MenuItem(kCmdViewBinaryFile, "view Binary", 6,
              " - Use HEX viewer, Internal or external if assigned in setup"),
             MenuItem(kCmdViewTextFile, "view Text", 6, " - Use TEXT viewer, Internal or external if assigned in setup"),
             MenuItem(kCmdShowAsUserSees, "view FILES.BBS", 6, " - View FILES.BBS the way the user sees it"),
             MenuItem(kCmdShowAnsiFile, "vieW ansi,avatar", 4, " - View Ansi or Avatar file")}),
      Title("Misc", 24, 1, "Miscellaneous routines", 23,
            {MenuItem(kCmdAddGifInformation, "Add gif info", 1, " - Add GIF Image info to description"),
             MenuItem(kCmdAddDownloadCounter, "add Dl counter", 5, " - Add Download counter to description"),
             MenuItem(kCmdStripDownloadCounter, "strip dL counter", 8,
              " - Strip the download counter from the current line"),
             MenuItem(kCmdSortBlock, "Sort lines", 1, " - Sort lines in FILES.BBS"),
             MenuItem(kCmdTouchFile, "Touch file", 1, " - Touch (set time stamp) on file"),
             MenuItem(kCmdTouchTaggedFiles, "toUch tagged files", 3, " - Touch (set time stamp) on all tagged files"),
             MenuItem(kCmdToggleFileInfo, "tOggle size/date", 2, " - Toggle size and date display on statusline"),
             MenuItem(kCmdTagOlderFiles, "taG files older then", 3, " - Tag files older then a date You choose")}),
      Title("move/Copy", 31, 6, "Move/Copy files and descriptions local or between areas", 30,
            {MenuItem(kCmdHurlFiles, "Hurl and place", 1, toArea + "and choose where to put descriptions"),
             MenuItem(kCmdCopyFiles, "Copy and place", 1, copyToArea + "and choose where to put descriptions"),
             MenuItem(kCmdHurlWithoutChangingArea, "hUrl without place", 2, toArea + "without changing area after hurl"),
             MenuItem(kCmdCopyWithoutChangingArea, "coPy without place", 3, copyToArea + "without changing area after copy"),
             MenuItem(kCmdMoveTaggedToCursor, "Move tagged lines", 1, " - Move tagged lines to cursor position"),
             MenuItem(kCmdMoveLine, "move Line", 6, " - Move a single line in current area"),
             MenuItem(kCmdCopyLine, "cOpy line", 2, " - Copy a single line in current area"),
             MenuItem(kCmdTagStatus, "Tagged status", 1, " - How many files (and their sizes) has been tagged")}),
      Title("Search", 43, 1, "Search local or global", 42,
            {MenuItem(kCmdSearch, "Search for...", 1, " - Search for this file. First local then global."),
             MenuItem(kCmdSearchAgain, "search Again", 8, " - Search for next match. First local then global"),
             MenuItem(kCmdSearchDescriptions, "search Descriptions", 8,
                      " - Search for a text in the descriptions. First local then global")}),
      Title("Utility", 52, 1, "External utilities of Your choice", 51,
            {MenuItem(kCmdDosUtility1, "Execute DOS Util #1", 1, ""),
             MenuItem(kCmdDosUtility2, "eXecute DOS Util #2", 2, ""),
             MenuItem(kCmdDosUtility3, "exEcute DOS Util #3", 3, ""),
             MenuItem(kCmdDosUtility4, "exeCute DOS Util #4", 4, ""),
             MenuItem(kCmdDosUtility5, "execUte DOS Util #5", 5, ""),
             MenuItem(kCmdShowDosUtilities, "View assigned utils", 1, " - View assigned DOS external utilities")}),
      Title("mAcro", 63, 2, "Predefined texts to speed up editing", 54,
            {MenuItem(kCmdTextMacro1, "Insert text macro #1", 1, ""),
             MenuItem(kCmdTextMacro2, "iNsert text macro #2", 2, ""),
             MenuItem(kCmdTextMacro3, "inSert text macro #3", 3, ""),
             MenuItem(kCmdTextMacro4, "insErt text macro #4", 4, ""),
             MenuItem(kCmdTextMacro5, "inseRt text macro #5", 5, ""),
             MenuItem(kCmdShowTextMacros, "View assigned macros", 1, " - View assigned DOS external utilities")}),
      Title("Help", 72, 1, "", 61,
            {MenuItem(kCmdOnLineHelp, "Help", 1, " - Show Help"),
             MenuItem(kCmdAboutBox, "About...  ", 1, ""),
             MenuItem(kCmdMemoryStatus, "Memory status", 1, " - Show Memorystatus")}),
  };
}

}  // namespace

toolkit::MenuBarLayout EditorMenuLayout(const Ui& ui) {
  // The colours come from the user interface's settings and the titles from this file, so the
  // layout is started from the colours and only its titles are set here.
  toolkit::MenuBarLayout layout = MenuBarInMenuColours(ui);
  layout.titles = EditorMenuTitles();
  return layout;
}

// Runs the menu once and returns the id of the chosen command, or 0 when it ended without a
// choice; the editor loop also takes 0 as no command. lastChoice belongs to the caller and has to
// outlive the call for the menu to remember anything, since the bar itself lasts only for one run.
int RunEditorMenu(Ui& ui, int& lastChoice, const toolkit::InputEvent* opening) {
  toolkit::MenuBar bar(ui.console, EditorMenuLayout(ui));
  // Has to come before Run to have an effect on it. 0 means that nothing has been chosen yet, so
  // there is no entry to remember.
  if (lastChoice != 0) bar.Remember(lastChoice);
  const toolkit::MenuResult result = bar.Run(opening);
  // On any other end the code is not used and lastChoice stays as it was, so leaving the menu
  // without choosing does not forget the earlier choice.
  if (result.end != toolkit::MenuEnd::Chosen) return 0;
  // The command's id is kept, not the entry's position, so it still names the same entry if the
  // boxes are rearranged.
  lastChoice = result.code;
  return result.code;
}

}  // namespace kalmo
