// The editor's menu bar.
#include "editor/editor_menu.h"

#include "frame/dialogs.h"
#include "setup/key_table.h"

namespace kalmo {

using toolkit::MenuEntry;
using toolkit::MenuTitle;

namespace {

MenuEntry Entry(std::string text, int hot, int code, std::string help) {
  MenuEntry entry;
  entry.text = std::move(text);
  entry.hotPosition = hot;
  entry.code = code;
  entry.help = std::move(help);
  return entry;
}

MenuTitle Title(std::string text, int column, int hot, std::string help, int boxLeft,
                std::vector<MenuEntry> entries) {
  MenuTitle title;
  title.text = std::move(text);
  title.column = column;
  title.hotPosition = hot;
  title.help = std::move(help);
  title.boxLeft = boxLeft;
  title.entries = std::move(entries);
  return title;
}

std::vector<MenuTitle> EditorMenuTitles() {
  const std::string toArea = " - Move files to another area ";
  const std::string copyToArea = " - Copy files to another area ";
  return {
      Title("File", 3, 1, "File related routines", 2,
            {Entry("Save", 1, kCmdSaveFilesBbs, " - Save current FILES.BBS"),
             Entry("Load", 1, kCmdSwitchArea, " - Switch area"),
             Entry("Kill file/desc", 1, kCmdRemoveFileAndDescription, " - Remove file and description"),
             Entry("kill File", 6, kCmdRemoveFileKeepDescription, " - Remove file keep description"),
             Entry("Kill Tagged", 6, kCmdRemoveTaggedItems, " - Remove tagged files and descriptions"),
             Entry("Abort", 1, kCmdQuitEditing, " - Abort changes and return to main menu"),
             Entry("Rename file", 1, kCmdRenameFile, " - Rename file (and update FILES.BBS)"),
             Entry("Dos shell", 1, kCmdShellToDos, " - Shell to DOS"),
             Entry("Fast exit", 1, kCmdFastExit, " - Exit Kalmo as fast as possible")}),
      Title("Text", 10, 1, "Some routines that have to do with editing", 9,
            {Entry("Adopt files", 1, kCmdAdoptMissingFiles, " - Adopt files not in FILES.BBS to end of FILES.BBS"),
             Entry("Tag missing", 1, kCmdTagMissingFiles, " - Tag files in FILES.BBS but not on disk"),
             Entry("Remove missing", 1, kCmdDeleteMissingFiles, " - Remove entries in FILES.BBS that do not exist"),
             Entry("tag Duplicates", 5, kCmdTagDupeEntries, " - Tag dupe entries in FILES.BBS"),
             Entry("tag Line", 5, kCmdTagLine, " - Tag/UnTag current line"),
             Entry("Untag all", 1, kCmdUntagAll, " - UnTag all lines in FILES.BBS"),
             Entry("Literal", 1, kCmdAddCharacterLiteral, " - Add character literal"),
             Entry("Copy description", 1, kCmdCopyDescriptionFromAbove, " - Copy description to line below"),
             Entry("add aVatar colour", 6, kCmdAddAvatarColour, " - Add Avatar colour code"),
             Entry("Import file_id.diz", 1, kCmdImportFileIdDiz, " - Import FILE_ID.DIZ from current archive")}),
      Title("View", 17, 1, "View files in different ways.", 16,
            {Entry("view GIF      - Ext", 6, kCmdGifViewer, " - View GIF Image on current line"),
             Entry("view Archive  - Ext", 6, kCmdArchiveViewer, " - View Archive using external viewer"),
             Entry("View archive  - Int", 1, kCmdViewArchiveInternal, " - View Archive using internal viewer"),
             Entry("view Binary", 6, kCmdViewBinaryFile,
              " - Use HEX viewer, Internal or external if assigned in setup"),
             Entry("view Text", 6, kCmdViewTextFile, " - Use TEXT viewer, Internal or external if assigned in setup"),
             Entry("view FILES.BBS", 6, kCmdShowAsUserSees, " - View FILES.BBS the way the user sees it"),
             Entry("vieW ansi,avatar", 4, kCmdShowAnsiFile, " - View Ansi or Avatar file")}),
      Title("Misc", 24, 1, "Miscellaneous routines", 23,
            {Entry("Add gif info", 1, kCmdAddGifInformation, " - Add GIF Image info to description"),
             Entry("add Dl counter", 5, kCmdAddDownloadCounter, " - Add Download counter to description"),
             Entry("strip dL counter", 8, kCmdStripDownloadCounter,
              " - Strip the download counter from the current line"),
             Entry("Sort lines", 1, kCmdSortBlock, " - Sort lines in FILES.BBS"),
             Entry("Touch file", 1, kCmdTouchFile, " - Touch (set time stamp) on file"),
             Entry("toUch tagged files", 3, kCmdTouchTaggedFiles, " - Touch (set time stamp) on all tagged files"),
             Entry("tOggle size/date", 2, kCmdToggleFileInfo, " - Toggle size and date display on statusline"),
             Entry("taG files older then", 3, kCmdTagOlderFiles, " - Tag files older then a date You choose")}),
      Title("move/Copy", 31, 6, "Move/Copy files and descriptions local or between areas", 30,
            {Entry("Hurl and place", 1, kCmdHurlFiles, toArea + "and choose where to put descriptions"),
             Entry("Copy and place", 1, kCmdCopyFiles, copyToArea + "and choose where to put descriptions"),
             Entry("hUrl without place", 2, kCmdHurlWithoutChangingArea, toArea + "without changing area after hurl"),
             Entry("coPy without place", 3, kCmdCopyWithoutChangingArea, copyToArea + "without changing area after copy"),
             Entry("Move tagged lines", 1, kCmdMoveTaggedToCursor, " - Move tagged lines to cursor position"),
             Entry("move Line", 6, kCmdMoveLine, " - Move a single line in current area"),
             Entry("cOpy line", 2, kCmdCopyLine, " - Copy a single line in current area"),
             Entry("Tagged status", 1, kCmdTagStatus, " - How many files (and their sizes) has been tagged")}),
      Title("Search", 43, 1, "Search local or global", 42,
            {Entry("Search for...", 1, kCmdSearch, " - Search for this file. First local then global."),
             Entry("search Again", 8, kCmdSearchAgain, " - Search for next match. First local then global")}),
      Title("Utility", 52, 1, "External utilities of Your choice", 51,
            {Entry("Execute DOS Util #1", 1, kCmdDosUtility1, ""),
             Entry("eXecute DOS Util #2", 2, kCmdDosUtility2, ""),
             Entry("exEcute DOS Util #3", 3, kCmdDosUtility3, ""),
             Entry("exeCute DOS Util #4", 4, kCmdDosUtility4, ""),
             Entry("execUte DOS Util #5", 5, kCmdDosUtility5, ""),
             Entry("View assigned utils", 1, kCmdShowDosUtilities, " - View assigned DOS external utilities")}),
      Title("mAcro", 63, 2, "Predefined texts to speed up editing", 54,
            {Entry("Insert text macro #1", 1, kCmdTextMacro1, ""),
             Entry("iNsert text macro #2", 2, kCmdTextMacro2, ""),
             Entry("inSert text macro #3", 3, kCmdTextMacro3, ""),
             Entry("insErt text macro #4", 4, kCmdTextMacro4, ""),
             Entry("inseRt text macro #5", 5, kCmdTextMacro5, ""),
             Entry("View assigned macros", 1, kCmdShowTextMacros, " - View assigned DOS external utilities")}),
      Title("Help", 72, 1, "", 61,
            {Entry("Help", 1, kCmdOnLineHelp, " - Show Help"),
             Entry("About...  ", 1, kCmdAboutBox, ""),
             Entry("Memory status", 1, kCmdMemoryStatus, " - Show Memorystatus")}),
  };
}

}  // namespace

toolkit::MenuBarSpec EditorMenuDesign(const KalmoApp& app) {
  toolkit::MenuBarSpec design = MenuBarInMenuColours(app);
  design.titles = EditorMenuTitles();
  return design;
}

int RunEditorMenu(KalmoApp& app) {
  int& lastChoice = app.editorMemory.menuLastChoice;
  toolkit::MenuBar bar(app.console, EditorMenuDesign(app));
  if (lastChoice != 0) bar.Remember(lastChoice);
  const toolkit::MenuResult result = bar.Run();
  if (result.end != toolkit::MenuEnd::Chosen) return 0;
  lastChoice = result.code;
  return result.code;
}

}  // namespace kalmo
